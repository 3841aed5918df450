#pragma once
// The start screen: the six arrangements of carriages and rails as picture
// buttons, the maker's address (which gives way to a description of the
// arrangement under the mouse), the mail and web links, and a toolbar with
// help, about box, special series and exit. Every load reads the edition and
// the settings from the product database again.
#include "platform/forms.h"
#include "shell/headerband.h"

#include <QFrame>
#include <QPixmap>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QToolBar;

// A filled rectangle drawn on a picture button (a carriage or a rail). It
// takes no mouse input: the button under it gets the events.
class StartShape : public QWidget {
public:
    explicit StartShape(QWidget* parent);
    void setFillColor(const QColor& color);
    QColor fillColor() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill = Qt::white;
};

// One of the six arrangement buttons: a white picture box whose Tag names the
// arrangement; it reports mouse moves and clicks to the start screen.
class StartPicButton : public QFrame {
public:
    StartPicButton(int index, const QString& tag, QWidget* parent);

    int index() const { return m_index; }
    QString Tag;

    std::function<void(int)> onMouseMove;
    std::function<void(int)> onClick;

    void setBackColor(const QColor& color);
    QColor backColor() const;
    bool hasBorder() const { return frameShape() != QFrame::NoFrame; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // From the keyboard: reaching a button with Tab shows what hovering shows,
    // and Enter or Space chooses it as a click does.
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_index;
    bool m_pressed = false;
};

class FrmStart : public platform::Form {
    Q_OBJECT
public:
    FrmStart();

    // Controls (positions in twips in the design, converted to pixels).
    QToolBar* Toolbar1 = nullptr;
    std::vector<QPixmap> ImlToolb;  // images 1..n of the toolbar are entries 0..n-1
    QLabel* Label2 = nullptr;
    QLabel* picIcon = nullptr;
    QLabel* LabUebSchr = nullptr;
    QLabel* Image1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LabInfo = nullptr;
    QLabel* imgInfoBild = nullptr;
    QLabel* LabMail = nullptr;
    QLabel* LabWeb = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<StartPicButton*, 6> PicButton{};
    std::array<StartShape*, 15> Shape1{};  // the carriages, elements 0 to 14
    std::array<StartShape*, 10> Shape2{};  // the rails, elements 10 to 19 (index - 10)

    // The toolbar button with this key ("Inhalt", "Info", "Sonder", "Exit"), or null.
    QAction* toolbarButton(const QString& key) const;
    // The toolbar buttons top to bottom, placeholders as null.
    const std::array<QAction*, 7>& toolbarButtons() const { return m_buttons; }

    float designWidth() const { return msngFormWidth; }
    float designHeight() const { return msngFormHeight; }

    // Event handlers (public so the window can be driven without a mouse).
    void PicButton_Click(int index);
    void PicButton_MouseMove(int index);
    void Frame1_MouseMove();
    void Frame2_MouseMove();
    void Label1_MouseMove();
    void LabMail_Click();
    void LabWeb_Click();
    void LabMail_MouseMove();
    void LabWeb_MouseMove();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    void formLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sSetLayout();
    void showAddress();
    void setLinkUnderlined(QLabel* link, bool on);

    float msngFormWidth = 0.0f;
    float msngFormHeight = 0.0f;
    std::array<QAction*, 7> m_buttons{};
    QLabel* m_pressedLink = nullptr;
    HeaderBand m_band;
};

// The hover text number of a picture button's Tag (0 for an unknown Tag).
int startHoverTextId(const QString& tag);
