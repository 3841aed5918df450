#include "arrangements/screendesign.h"

#include <array>
#include <map>

namespace {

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

DrawingPlan makePlan(CassetteArrangement arrangement)
{
    DrawingPlan d;
    const auto twoRails = [&d] {
        d.shape2.push_back(TwipsRect{2900, kBottomRailY - 90, 4000, 180});
        d.shape2.push_back(TwipsRect{2900, kTopRailY - 90, 4000, 180});
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    switch (arrangement) {
    case CassetteArrangement::Four: {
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
    case CassetteArrangement::TwoOnTwo: {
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
    case CassetteArrangement::TwoOnOne: {
        d.swappedRightY = true;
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
    case CassetteArrangement::One: {
        d.swappedRightY = true;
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
    }
    return d;
}

} // namespace

const DrawingPlan& drawingPlan(CassetteArrangement arrangement)
{
    static const std::map<CassetteArrangement, DrawingPlan> plans = [] {
        std::map<CassetteArrangement, DrawingPlan> m;
        for (CassetteArrangement a : {CassetteArrangement::Four, CassetteArrangement::TwoOnTwo,
                 CassetteArrangement::TwoOnOne, CassetteArrangement::One})
            m.emplace(a, makePlan(a));
        return m;
    }();
    return plans.at(arrangement);
}

const DrawingPlan* drawingPlanOf(const QString& formName)
{
    for (CassetteArrangement a : {CassetteArrangement::Four, CassetteArrangement::TwoOnTwo,
             CassetteArrangement::TwoOnOne, CassetteArrangement::One})
        if (arrangementInfo(a).formName == formName)
            return &drawingPlan(a);
    return nullptr;
}
