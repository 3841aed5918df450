#pragma once
// Pictures of the arrangements for printouts and report windows, painted from
// the same drawing plan as the arrangement screens.
#include <QPicture>
#include <QString>

// The picture of the arrangement whose screen has the form name `formName`
// ("FrmEKaEDSch", "FrmZKaEDSch", "FrmZKaZDSch", "FrmVKaZDSch", ...): the
// rails, the carriages and the dimension lines with the distances' letters m
// and n, plan view and side view. Its bounding rectangle has the proportions
// of the drawing boxes of the evaluation window (1980 x 1560), so that
// stretched into such a box it is not distorted. A name of no arrangement
// gives a null picture.
QPicture arrangementPicture(const QString& formName);

// The size of a drawing box (twips); printouts stretch the picture to 1.2 times it.
inline constexpr double kArrangementPictureWidth = 1980;
inline constexpr double kArrangementPictureHeight = 1560;
