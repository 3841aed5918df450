#pragma once
// A report window: one calculation report inside the print manager. What is
// printed onto it stays (persistent drawing) and is repainted from a recorded
// picture. Its width counts 8700 units across; its height is in twips. The
// six contact boxes edit the shared contact lines; the arrangement drawings
// wait hidden until the report shows the one of its arrangement.
#include <QPicture>
#include <QString>

#include <array>

#include "platform/forms.h"

class QFrame;
class QLabel;
class QLineEdit;

namespace report {

// The window's drawing surface: plays back what was printed onto it.
class ReportCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ReportCanvas(QWidget* parent = nullptr);
    // What has been printed; replaced as a whole when a print run ends.
    QPicture& drawing() { return m_drawing; }
    const QPicture& drawing() const { return m_drawing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPicture m_drawing;
};

// One arrangement drawing: a picture stretched into the control.
class DrawingImage : public QWidget {
    Q_OBJECT
public:
    explicit DrawingImage(QWidget* parent = nullptr);
    QString Tag;
    QPicture picture;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace report

class FrmFormular : public platform::Form {
    Q_OBJECT
public:
    FrmFormular();

    // Outer height in twips and the units counted across the client width.
    static constexpr double kHeightTwips = 13000;
    static constexpr double kScaleWidth = 8700;

    // The state of the language button the report was built under ("0" or "1").
    QString Tag;

    report::ReportCanvas* canvas = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<report::DrawingImage*, 6> ImgAnordnung{};
    QFrame* FraKunde = nullptr;
    std::array<QLineEdit*, 6> tbKunde{};
    QLabel* Picture1 = nullptr;

    // The designed size: cascading gives each report window this size.
    QSize sizeHint() const override;

    // The client width in pixels (8700 units across) and unit conversions of the window's scale.
    int clientWidthPx() const;
    int unitsToPx(double x) const;
    double pxToUnits(int px) const;

    // Sets the print manager's language button to this report's state.
    void Form_Activate();

signals:
    // The window became the active report; carries its Tag.
    void activated(const QString& tag);

protected:
    void formLoad() override;
    void formUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tbKunde_KeyPress(int index);
    void copyContactLines();
};
