#pragma once
// The load calculation of the six arrangements: the checks of the distances
// and loads, the walk over every size of every table set (and the special
// series), the split of every load over the carriages, and the shared results
// table gstrResults. Plain functions over the shared tables; the arrangement
// screens only read their controls, call these and show results.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

enum class Arrangement {
    Four,      // FrmVKaZDSch: four cassettes on two double rails (m and n)
    TwoOnTwo,  // FrmZKaZDSch: two cassettes on two double rails (n)
    TwoOnOne,  // FrmZKaEDSch: two cassettes on one double rail (m)
    One,       // FrmEKaEDSch: one cassette on one double rail (no distance)
    OnePair,   // FrmERoEESch: one pair of roller shoes on a pair of single rails (n)
    TwoPairs,  // FrmZRoEESch: two pairs of roller shoes on a pair of single rails (m and n)
};
inline constexpr std::array<Arrangement, 6> kArrangements = {Arrangement::Four, Arrangement::TwoOnTwo,
    Arrangement::TwoOnOne, Arrangement::One, Arrangement::OnePair, Arrangement::TwoPairs};

// How the result display shows one row of msngLoads.
enum class LoadDisplayRule {
    Supports,        // LabFo(first..first+3): the four values in N; a marker where its value is the largest
    HalvedSupports,  // the same with each value halved (the values are held doubled)
    Totals,          // LabFo(0) |largest| in N, LabFo(1..3) |columns 0..2| in Nm; the one marker always lit
};

// How the text of a distance box becomes whole millimetres.
enum class DistanceRounding {
    ViaSingle,  // converted to a Single first, then rounded
    AsRead,     // the text rounded as read, then stored as a Single
};

// Where the load factor k1 of a one-carriage arrangement comes from.
enum class K1Rule {
    None,          // the arrangement splits its loads with the lever rule
    RailWidth,     // gfsngK1(B, 0, 0): 2 / B of the double rail
    RailDistance,  // gfsngK1(0, bI, n): 1 / (n / 2 + bI) of the single rails
};

// What differs between the six screens.
struct ArrangementInfo {
    QString formName;       // "FrmVKaZDSch", ...
    int titleText;          // 213..218: the arrangement in the build's language
    int otherLanguageText;  // 105..110: the arrangement in the other report language
    bool hasM;              // the screen has the distance box Tb_m
    bool hasN;              // the screen has the distance box Tb_n
    int distanceCheckText;  // 321, 319, 320, 313, or 0 for none
    int firstLabel;         // first LabFo index the display fills (1 for TwoOnTwo, else 0)
    int markerCount;        // ShpMaxBel elements (4, or 1 for One and OnePair)
    int leverField;         // GeometryRecord field added to Z: h1 (cassettes) or h2 (roller shoes)
    int railField;          // GeometryRecord field of the rail series: YT (double rails) or YU (single rails)
    int idleMarkerColor;    // colour id of a marker that is not lit: 700, or 703 for OnePair
    LoadDisplayRule display;
    K1Rule k1;
    bool writeBackDistances;     // the boxes show the rounded whole numbers after a run
    DistanceRounding nRounding;  // how Tb_n is rounded (Tb_m is always rounded via a Single)
    int mTooltip;           // tooltip text of Tb_m (414, or 407 on the roller-shoe screens)
    int nTooltip;           // tooltip text of Tb_n (413, or 408)
};
const ArrangementInfo& arrangementInfo(Arrangement arrangement);

// One load row of the load grid, the five cells as text (direction, force, X, Y, Z).
struct LoadRow {
    QString direction, force, x, y, z;
};

// The outcome of one run of the calculate handler.
struct CalcRun {
    enum Status {
        Completed,         // gstrResults, gsngDistM/N and `loads` hold the new results
        InputCheckFailed,  // a distance or load check stopped it (its message was shown)
        RuntimeError,      // an error stopped it (shown with title text 316); nothing replaced
    };
    // A run with fewer than four results is Completed: its tables are whole,
    // only the default display of result 4 (loads[3]) has nothing to show.
    Status status = RuntimeError;
    // The texts the distance boxes show afterwards (the rounded whole numbers).
    QString tbM, tbN;
    // Rows of msngLoads (row J of gstrResults is loads[J - 1]): columns 0..3 the
    // carriage values, column 4 the value that stands for the size.
    std::vector<std::array<float, 5>> loads;
    // Series menu captions: rail series designation, a blank and the size, one per result.
    QStringList menuCaptions;
};

// Runs the calculation of an arrangement screen from the texts of its distance
// boxes (ignored where the screen has no such box) and its load rows (grid rows 1..).
// Shows the input-check and error messages itself.
CalcRun calculateLoads(Arrangement arrangement, const QString& tbM, const QString& tbN,
    const std::vector<LoadRow>& rows);

// What the result display shows for one row of msngLoads: the captions of
// LabFo(0..4) (an empty optional index is left untouched) and which markers
// ShpMaxBel(0..3) turn to the mark colour.
struct LoadDisplay {
    std::array<QString, 5> labels;        // by LabFo index
    std::array<bool, 5> labelSet{};       // which LabFo indexes are written
    std::array<bool, 4> marked{};         // ShpMaxBel(k) gets colour 702
};
LoadDisplay showSerieLoads(Arrangement arrangement, const std::array<float, 5>& row);
