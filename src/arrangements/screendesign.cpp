#include "arrangements/screendesign.h"

#include "platform/units.h"
#include "shell/globals.h"

namespace {

// Cassette screens: the window and its drawing.
constexpr double kLabelWidth = 510, kLabelHeight = 255;
// The distance boxes hold ten digits in the design font.
constexpr double kBoxWidth = 1080, kBoxHeight = 285;

constexpr ToolDesign kCassetteTools[] = {
    {"Inhalt", 200, 403, ToolStyle::Normal},
    {"Zurück", 204, 410, ToolStyle::Normal},
    {"Berechnen", 206, 411, ToolStyle::Normal},
    {"Weiter", 205, 412, ToolStyle::Normal},
};
// The roller-shoe toolbar parts Help and Back from Calculate and Next.
constexpr ToolDesign kRollerShoeTools[] = {
    {"Inhalt", 200, 403, ToolStyle::Normal},
    {"Zurück", 204, 410, ToolStyle::Normal},
    {"", 0, 0, ToolStyle::Separator},
    {"Berechnen", 206, 411, ToolStyle::Normal},
    {"Weiter", 205, 412, ToolStyle::Normal},
};

// Rails and markers at the rail distance n: rails centred at y 1300 (+n/2) and 3100 (-n/2).
constexpr double kTopRailY = 1300, kBottomRailY = 3100, kSingleRailY = 2200;

DimensionLine line(int index, LineStyle style, double x1, double y1, double x2, double y2)
{
    return DimensionLine{index, style, QPointF(x1, y1), QPointF(x2, y2)};
}

void addRailDistanceN(DrawingPlan& d)
{
    d.linAbst.push_back(line(3, LineStyle::Extension, 6950, kTopRailY, 7400, kTopRailY));
    d.linAbst.push_back(line(4, LineStyle::Extension, 6950, kBottomRailY, 7400, kBottomRailY));
    d.linAbst.push_back(line(5, LineStyle::Dimension, 7300, kTopRailY, 7300, kBottomRailY));
    d.tbN = TwipsRect{7300 - kBoxWidth / 2, (kTopRailY + kBottomRailY) / 2 - kBoxHeight / 2,
        kBoxWidth, kBoxHeight};
}

void addCassetteDistanceM(DrawingPlan& d, double extensionTop, double lineY)
{
    d.linAbst.push_back(line(0, LineStyle::Extension, 3900, extensionTop, 3900, lineY + 150));
    d.linAbst.push_back(line(1, LineStyle::Extension, 5900, extensionTop, 5900, lineY + 150));
    d.linAbst.push_back(line(2, LineStyle::Dimension, 3900, lineY, 5900, lineY));
    d.tbM = TwipsRect{4900 - kBoxWidth / 2, lineY - kBoxHeight / 2, kBoxWidth, kBoxHeight};
}

// Side view (seen along the rails): rail sections with the cassettes on their +Z side.
void addSideView(DrawingPlan& d, const std::vector<double>& railCentres, double railHeight,
    double cassetteHeight)
{
    for (double y : railCentres)
        d.shape2.push_back(TwipsRect{7700, y - railHeight / 2, 300, railHeight});
    for (double y : railCentres)
        d.shape1.push_back(TwipsRect{8000, y - cassetteHeight / 2, 450, cassetteHeight});
}

// The eight direction labels of a cassette screen: caption, place of the label and its arrow.
std::array<DirectionPlace, 8> cassetteDirections(bool swappedRightY)
{
    // Left cross (view from above) around (1200, 2400), right cross (view along the rails) around (9750, 2400).
    const QPointF c1(1200, 2400), c2(9750, 2400);
    const double arm = 600, rArm = 500, gap = 60;
    const auto lab = [](double cx, double cy) {
        return TwipsRect{cx - kLabelWidth / 2, cy - kLabelHeight / 2, kLabelWidth, kLabelHeight};
    };
    const DirectionPlace yUpRight{QStringLiteral("Y +"), lab(c2.x(), c2.y() - arm - 200),
        c2 + QPointF(0, -gap), c2 + QPointF(0, -arm)};
    const DirectionPlace yDownRight{QStringLiteral("- Y"), lab(c2.x(), c2.y() + arm + 200),
        c2 + QPointF(0, gap), c2 + QPointF(0, arm)};
    return {
        DirectionPlace{QStringLiteral("X +"), lab(c1.x() + arm + 315, c1.y()), c1 + QPointF(gap, 0), c1 + QPointF(arm, 0)},
        DirectionPlace{QStringLiteral("Y +"), lab(c1.x(), c1.y() - arm - 200), c1 + QPointF(0, -gap), c1 + QPointF(0, -arm)},
        DirectionPlace{QStringLiteral("- X"), lab(c1.x() - arm - 315, c1.y()), c1 + QPointF(-gap, 0), c1 + QPointF(-arm, 0)},
        DirectionPlace{QStringLiteral("- Y"), lab(c1.x(), c1.y() + arm + 200), c1 + QPointF(0, gap), c1 + QPointF(0, arm)},
        DirectionPlace{QStringLiteral("- Z"), lab(c2.x() - rArm - 315, c2.y()), c2 + QPointF(-gap, 0), c2 + QPointF(-rArm, 0)},
        DirectionPlace{QStringLiteral("Z +"), lab(c2.x() + rArm + 315, c2.y()), c2 + QPointF(gap, 0), c2 + QPointF(rArm, 0)},
        swappedRightY ? yDownRight : yUpRight,
        swappedRightY ? yUpRight : yDownRight,
    };
}

DrawingPlan cassettePlan(Arrangement arrangement)
{
    DrawingPlan d;
    // One rail: the right cross's elements 6 and 7 swap ("- Y" is element 6, still below).
    bool swappedRightY = false;
    const auto twoRails = [&d] {
        d.shape2.push_back(TwipsRect{2900, kBottomRailY - 90, 4000, 180});
        d.shape2.push_back(TwipsRect{2900, kTopRailY - 90, 4000, 180});
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    switch (arrangement) {
    case Arrangement::Four: {
        twoRails();
        // Cassettes 1 to 4 at (-m/2, -n/2), (-m/2, +n/2), (+m/2, -n/2), (+m/2, +n/2).
        const double xs[] = {3900, 3900, 5900, 5900};
        const double ys[] = {kBottomRailY, kTopRailY, kBottomRailY, kTopRailY};
        for (int k = 0; k < 4; ++k)
            d.shape1.push_back(TwipsRect{xs[k] - 450, ys[k] - 210, 900, 420});
        for (int k = 0; k < 4; ++k) {
            const double my = ys[k] == kBottomRailY ? ys[k] + 400 : ys[k] - 400;
            d.markers.push_back(QPointF(xs[k] - 300, my));
            d.labFo.push_back(LabelPlace{k, TwipsRect{xs[k] - 150, my - kLabelHeight / 2, 1100, kLabelHeight}, left});
        }
        addCassetteDistanceM(d, 3750, 4250);
        addRailDistanceN(d);
        addSideView(d, {kTopRailY, kBottomRailY}, 400, 540);
        break;
    }
    case Arrangement::TwoOnTwo: {
        twoRails();
        d.shape1.push_back(TwipsRect{4150, kBottomRailY - 210, 1500, 420});
        d.shape1.push_back(TwipsRect{4150, kTopRailY - 210, 1500, 420});
        // Positions 1 to 4: the ends of the cassettes at (-L/2, -n/2), (-L/2, +n/2), (+L/2, -n/2), (+L/2, +n/2).
        const double xs[] = {4300, 4300, 5500, 5500};
        const double ys[] = {kBottomRailY, kTopRailY, kBottomRailY, kTopRailY};
        for (int k = 0; k < 4; ++k) {
            const double my = ys[k] == kBottomRailY ? ys[k] + 400 : ys[k] - 400;
            d.markers.push_back(QPointF(xs[k], my));
            const bool leftEnd = xs[k] < 4900;
            const TwipsRect r = leftEnd ? TwipsRect{xs[k] - 1250, my - kLabelHeight / 2, 1100, kLabelHeight}
                                        : TwipsRect{xs[k] + 150, my - kLabelHeight / 2, 1100, kLabelHeight};
            d.labFo.push_back(LabelPlace{k + 1, r, leftEnd ? right : left});
        }
        addRailDistanceN(d);
        addSideView(d, {kTopRailY, kBottomRailY}, 400, 540);
        break;
    }
    case Arrangement::TwoOnOne: {
        swappedRightY = true;
        d.shape2.push_back(TwipsRect{2900, kSingleRailY - 150, 4000, 300});
        d.shape1.push_back(TwipsRect{3450, kSingleRailY - 330, 900, 660});
        d.shape1.push_back(TwipsRect{5450, kSingleRailY - 330, 900, 660});
        // Supports 1 to 4 at (-m/2, -b1/2), (-m/2, +b1/2), (+m/2, -b1/2), (+m/2, +b1/2).
        const double xs[] = {3900, 3900, 5900, 5900};
        const double ys[] = {kSingleRailY + 560, kSingleRailY - 560, kSingleRailY + 560, kSingleRailY - 560};
        for (int k = 0; k < 4; ++k) {
            d.markers.push_back(QPointF(xs[k] - 300, ys[k]));
            d.labFo.push_back(LabelPlace{k, TwipsRect{xs[k] - 150, ys[k] - kLabelHeight / 2, 1100, kLabelHeight}, left});
        }
        addCassetteDistanceM(d, 3150, 3750);
        addSideView(d, {kSingleRailY}, 600, 840);
        break;
    }
    case Arrangement::One: {
        swappedRightY = true;
        d.shape2.push_back(TwipsRect{2900, kSingleRailY - 150, 4000, 300});
        d.shape1.push_back(TwipsRect{4300, kSingleRailY - 330, 1200, 660});
        d.markers.push_back(QPointF(4900, kSingleRailY + 560));
        // The load of the cassette and its three moment sums, one below the other.
        const QString symbols[] = {QStringLiteral("P ="), QStringLiteral("Mx ="),
            QStringLiteral("My ="), QStringLiteral("Mz =")};
        for (int k = 0; k < 4; ++k) {
            const double y = 3000 + 330 * k;
            d.symbols.push_back({symbols[k], TwipsRect{3900, y, 800, kLabelHeight}});
            d.labFo.push_back(LabelPlace{k, TwipsRect{4800, y, 1300, kLabelHeight}, left});
        }
        addSideView(d, {kSingleRailY}, 600, 840);
        break;
    }
    case Arrangement::OnePair:
    case Arrangement::TwoPairs:
        break;
    }
    d.axes = {AxisLine{QStringLiteral("Line1"), {600, 2400}, {1800, 2400}},
        AxisLine{QStringLiteral("Line2"), {1200, 1800}, {1200, 3000}},
        AxisLine{QStringLiteral("Line7"), {9250, 2400}, {10250, 2400}},
        AxisLine{QStringLiteral("Line8"), {9750, 1800}, {9750, 3000}}};
    d.directions = cassetteDirections(swappedRightY);
    return d;
}

// Roller-shoe screens: the drawing shows a plan view (X to the right, Y up)
// and an end view (Z to the right, Y up). Places are the top-left corners.
constexpr double kShoeLabelWidth = 1100, kShoeLabelHeight = 255;
constexpr double kDirWidth = 495, kDirHeight = 375;
constexpr double kShoeMarker = 255;

// An arrow along the middle of a rectangle, its head at the given side.
enum class Head { Left, Right, Up, Down };
DirectionPlace direction(const char* caption, double left, double top, TwipsRect arrow, Head head)
{
    const double cx = arrow.x + arrow.w / 2, cy = arrow.y + arrow.h / 2;
    QPointF from, to;
    switch (head) {
    case Head::Left: from = {arrow.x + arrow.w, cy}; to = {arrow.x, cy}; break;
    case Head::Right: from = {arrow.x, cy}; to = {arrow.x + arrow.w, cy}; break;
    case Head::Up: from = {cx, arrow.y + arrow.h}; to = {cx, arrow.y}; break;
    case Head::Down: from = {cx, arrow.y}; to = {cx, arrow.y + arrow.h}; break;
    }
    return DirectionPlace{QString::fromLatin1(caption), TwipsRect{left, top, kDirWidth, kDirHeight}, from, to};
}

DrawingPlan rollerShoePlan(bool twoPairs)
{
    DrawingPlan d;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Rails: plan view, upper and lower, centred on the plan view's centre line x = 2760; end view.
    const double railLength = twoPairs ? 4095 : 2895;
    d.shape2 = {TwipsRect{2760 - railLength / 2, 960, railLength, 195},
        TwipsRect{2760 - railLength / 2, 2460, railLength, 195}, TwipsRect{7100, 960, 195, 195},
        TwipsRect{7100, 2460, 195, 195}};
    // Roller shoes on the outer edges of the rails: plan view, then end view.
    if (twoPairs)
        d.shape1 = {TwipsRect{1200, 720, 975, 255}, TwipsRect{1200, 2640, 975, 255},
            TwipsRect{3360, 2640, 975, 255}, TwipsRect{3360, 720, 975, 255}};
    else
        d.shape1 = {TwipsRect{2760 - 487.5, 720, 975, 255}, TwipsRect{2760 - 487.5, 2640, 975, 255}};
    d.shape1.push_back(TwipsRect{7200, 720, 255, 255});
    d.shape1.push_back(TwipsRect{7200, 2640, 255, 255});

    d.markerShape = MarkerShape::Square;
    d.markerSize = kShoeMarker;
    const auto marker = [&d](double x, double y) {
        d.markers.push_back(QPointF(x + kShoeMarker / 2, y + kShoeMarker / 2));
    };
    const auto label = [&d, left](int index, double x, double y) {
        d.labFo.push_back(LabelPlace{index, TwipsRect{x, y, kShoeLabelWidth, kShoeLabelHeight}, left});
    };
    if (twoPairs) {
        // Shoe j: 0 lower left, 1 upper left, 2 lower right, 3 upper right.
        marker(1560, 2640);
        marker(1560, 720);
        marker(3720, 2640);
        marker(3720, 720);
        label(0, 600, 3000);
        label(1, 600, 360);
        label(2, 3960, 3000);
        label(3, 3840, 360);
    } else {
        // The pair between the rails; its load beside it, the three moments around the view.
        marker(2640, 1680);
        label(0, 3000, 1320);
        label(1, 360, 2040);
        label(2, 3120, 3240);
        label(3, 5760, 2040);
    }

    // The rail distance n, and for two pairs the roller-shoe distance m below the plan view.
    const double nFrom = twoPairs ? 4800 : 4200;
    if (twoPairs) {
        d.linAbst.push_back(DimensionLine{0, LineStyle::Extension, {1680, 2880}, {1680, 3480}});
        d.linAbst.push_back(DimensionLine{1, LineStyle::Extension, {3840, 2880}, {3840, 3480}});
        d.linAbst.push_back(DimensionLine{2, LineStyle::Dimension, {1680, 3480}, {3840, 3480}});
        d.tbM = TwipsRect{2280 - (kBoxWidth - 975) / 2, 3330, kBoxWidth, kBoxHeight};
    }
    d.linAbst.push_back(DimensionLine{3, LineStyle::Extension, {nFrom, 2475}, {5400, 2475}});
    d.linAbst.push_back(DimensionLine{4, LineStyle::Extension, {nFrom, 1155}, {5400, 1155}});
    d.linAbst.push_back(DimensionLine{5, LineStyle::Dimension, {5400, 1155}, {5400, 2475}});
    // The boxes are wider than the design's 975 so that they hold ten digits in the
    // design font; they keep their centres.
    d.tbN = TwipsRect{4920 - (kBoxWidth - 975) / 2, 1650, kBoxWidth, kBoxHeight};

    d.axes = {AxisLine{QStringLiteral("Line1"), {840, 1800}, {4680, 1800}},
        AxisLine{QStringLiteral("Line2"), {2760, 480}, {2760, twoPairs ? 2880.0 : 3120.0}},
        AxisLine{QStringLiteral("Line7"), {6840, 1800}, {8040, 1800}},
        AxisLine{QStringLiteral("Line8"), {7440, 480}, {7440, 3120}}};

    const TwipsRect planX{2040, 1600, 1455, 375}, planY{2580, 1080, 375, 1455};
    const TwipsRect endY{7280, 1080, 375, 1455};
    d.directions = {
        direction("X +", 4320, 1600, planX, Head::Right),
        direction("Y +", 2520, 120, planY, Head::Up),
        direction("- X", 240, 1600, planX, Head::Left),
        direction("- Y", 2520, twoPairs ? 2880 : 3240, planY, Head::Down),
        direction("- Z", 6360, 1600, TwipsRect{6800, 1600, 1455, 375}, Head::Left),
        direction("Z +", 7800, 1600, TwipsRect{6400, 1600, 1455, 375}, Head::Right),
        direction("- Y", 7200, 3240, endY, Head::Down),
        direction("Y +", 7200, 120, endY, Head::Up),
    };
    return d;
}

ScreenDesign cassetteDesign(Arrangement arrangement)
{
    constexpr double width = 11160, bandHeight = 1170;
    // The heading band across the whole window; the logo scaled to its box.
    constexpr HeaderBandDesign header = {
        0, 0, width, bandHeight, platform::kVbWhite,
        0, 0, 930, 1065, LogoFit::ScaleToBox,
        150, 7500, 870, 0, 1.3, true,
        width - 1740 - 120, 45, 1740, 1080,
    };
    return ScreenDesign{width, 8250, Qt::TopToolBarArea, kCassetteTools, header, TwipsRect{120, 1290, 10920, 4800},
        true, TwipsRect{120, 6210, 10920, 1920}, 0, false, false, QStringLiteral("MenüHilfe"),
        cassettePlan(arrangement)};
}

// The client area of 9255 (one pair) or 9270 (two pairs) by 6960 holds the
// toolbar in its rightmost 540.
ScreenDesign rollerShoeDesign(bool twoPairs)
{
    // The band on the drawing's background colour; the heading, 12 point,
    // takes the size of its text.
    constexpr HeaderBandDesign header = {
        120, 0, 8535, 1065, platform::kVbSysHighlightText,
        120, 0, 885, 1020, LogoFit::ScaleToBox,
        240, 0, 0, 12, 1.0, false,
        6960, 0, 1635, 1005,
    };
    return ScreenDesign{twoPairs ? 8730.0 : 8715.0, 6960, Qt::RightToolBarArea, kRollerShoeTools, header,
        TwipsRect{120, 1200, 8535, 3735}, false, TwipsRect{120, 5040, 8535, 1815}, 12, true, true,
        // The one-pair screen's help menu carries this name.
        twoPairs ? QStringLiteral("MenüHilfe") : QStringLiteral("MenüHlilfe"), rollerShoePlan(twoPairs)};
}

} // namespace

const ScreenDesign& screenDesign(Arrangement arrangement)
{
    static const std::array<ScreenDesign, 6> designs = {cassetteDesign(Arrangement::Four),
        cassetteDesign(Arrangement::TwoOnTwo), cassetteDesign(Arrangement::TwoOnOne),
        cassetteDesign(Arrangement::One), rollerShoeDesign(false), rollerShoeDesign(true)};
    return designs[static_cast<size_t>(arrangement)];
}

const DrawingPlan& drawingPlan(Arrangement arrangement)
{
    return screenDesign(arrangement).plan;
}

const DrawingPlan* drawingPlanOf(const QString& formName)
{
    for (Arrangement a : kArrangements)
        if (arrangementInfo(a).formName == formName)
            return &drawingPlan(a);
    return nullptr;
}
