// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a user sees it: fixed size and caption, every text fits its
// place, no control runs into another, and the link labels behave as links.
#include "application_title.h"
#include "fake_window.h"
#include "link_label.h"
#include "main_window_fixture.h"
#include "ui_Caldrix_frm.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QToolTip>

using caldrix::testing::MainWindowFixture;

class TestMainWindowLayout : public QObject {
    Q_OBJECT

  private slots:
    void window_is_fixed_size_with_its_caption();
    void layout_texts_are_the_start_state();
    void font_is_eleven_pixel_sans();
    void texts_fit_and_controls_do_not_overlap();
    void only_link_labels_have_hand_cursor();
    void link_hint_shows_after_a_rest_and_goes();
    void any_key_hides_the_link_hint_data();
    void any_key_hides_the_link_hint();
    void link_click_fires_once_per_click_and_double_click();
    void link_click_commits_nothing();
    void application_title_data();
    void application_title();
};

void TestMainWindowLayout::window_is_fixed_size_with_its_caption() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QCOMPARE(f.window->windowTitle(), QString("Convert temperatures and computer power"));
    QCOMPARE(f.window->size(), QSize(686, 295));
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
    const Qt::WindowFlags flags = f.window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

// The form's own box texts, before start-up runs, are the start state that
// the calculator and its substitute window take from the core.
void TestMainWindowLayout::layout_texts_are_the_start_state() {
    QWidget form;
    Ui::TForm1 layout;
    layout.setupUi(&form);
    const caldrix::testing::FakeWindow substitute;
    for (std::size_t box = 0; box < std::size(caldrix::testing::BOX_NAMES); ++box) {
        const char* name = caldrix::testing::BOX_NAMES[box];
        const auto* edit = form.findChild<QLineEdit*>(name);
        QVERIFY2(edit != nullptr, name);
        QCOMPARE(edit->text(), QString::fromStdString(substitute.texts[box]));
    }
}

void TestMainWindowLayout::font_is_eleven_pixel_sans() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QCOMPARE(f.window->font().family(), QString("MS Sans Serif"));
    QCOMPARE(QFontInfo(f.find("Label10")->font()).pixelSize(), 11);
    const QFontInfo heading(f.find("Label14")->font());
    QCOMPARE(heading.pixelSize(), 13);
    QVERIFY(heading.bold());
}

// Siblings must not intersect and must stay inside their parent; a label
// must be as wide as its text and a button must hold its caption.
void TestMainWindowLayout::texts_fit_and_controls_do_not_overlap() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QList<QWidget*> parents{f.window.get()};
    for (QFrame* panel : f.window->findChildren<QFrame*>()) {
        if (!qobject_cast<QLabel*>(panel) && panel->window() == f.window.get()) parents << panel;
    }
    for (QWidget* parent : parents) {
        QList<QWidget*> children = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        children.removeIf([](const QWidget* child) { return child->isWindow(); }); // the About dialog
        for (QWidget* child : children) {
            QVERIFY2(parent->rect().contains(child->geometry()), qPrintable(child->objectName()));
            for (QWidget* other : children) {
                if (other != child) {
                    QVERIFY2(!child->geometry().intersects(other->geometry()),
                             qPrintable(child->objectName() + " overlaps " + other->objectName()));
                }
            }
            if (auto* label = qobject_cast<QLabel*>(child)) {
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->objectName()));
                QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->objectName()));
            } else if (auto* button = qobject_cast<QPushButton*>(child)) {
                QVERIFY2(button->sizeHint().width() <= button->width() + 10,
                         qPrintable(button->objectName()));
            }
        }
    }
}

void TestMainWindowLayout::only_link_labels_have_hand_cursor() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    for (QLabel* label : f.window->findChildren<QLabel*>()) {
        const bool link = label->objectName() == "TOA_UILabel" || label->objectName() == "Label23";
        QCOMPARE(label->cursor().shape() == Qt::PointingHandCursor, link);
        QCOMPARE(qobject_cast<LinkLabel*>(label) != nullptr, link);
        QVERIFY(label->toolTip().isEmpty());
    }
}

namespace {

// When the hint appears and disappears, from the tool tip window's own show
// and hide events rather than from polling.
class HintWatch : public QObject {
  public:
    HintWatch() { qApp->installEventFilter(this); }
    ~HintWatch() override { qApp->removeEventFilter(this); }
    QElapsedTimer clock;
    qint64 shown_at = -1;
    qint64 hidden_at = -1;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->inherits("QTipLabel")) {
            if (event->type() == QEvent::Show && shown_at < 0) shown_at = clock.elapsed();
            if (event->type() == QEvent::Hide && shown_at >= 0 && hidden_at < 0) hidden_at = clock.elapsed();
        }
        return false;
    }
};

} // namespace

// 500 ms of rest before the hint, 2500 ms of hint. Timers may fire a little
// late on a busy machine, never much early; the bounds leave room for both.
void TestMainWindowLayout::link_hint_shows_after_a_rest_and_goes() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    auto* link = f.find<LinkLabel>("Label23");
    HintWatch watch;
    watch.clock.start();
    QTest::mouseMove(link, QPoint(20, 5));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
    QCOMPARE(QToolTip::text(), QString("Open web page with this data"));
    QVERIFY2(watch.shown_at >= 470 && watch.shown_at <= 1400, qPrintable(QString::number(watch.shown_at)));
    QTRY_VERIFY_WITH_TIMEOUT(watch.hidden_at >= 0, 6000);
    const qint64 duration = watch.hidden_at - watch.shown_at;
    QVERIFY2(duration >= 2350 && duration <= 3400, qPrintable(QString::number(duration)));
}

void TestMainWindowLayout::any_key_hides_the_link_hint_data() {
    QTest::addColumn<Qt::Key>("key"); // Qt::Key_unknown: the pointer leaves the link
    QTest::newRow("a letter") << Qt::Key_A;
    QTest::newRow("Escape") << Qt::Key_Escape;
    QTest::newRow("Shift alone") << Qt::Key_Shift;
    QTest::newRow("pointer leaves") << Qt::Key_unknown;
}

// The key goes to the focused box, never to the label. The hint is gone at
// once, not faded out a moment later.
void TestMainWindowLayout::any_key_hides_the_link_hint() {
    QFETCH(Qt::Key, key);
    MainWindowFixture f;
    QVERIFY(f.ok);
    auto* link = f.find<LinkLabel>("TOA_UILabel");
    QTest::mouseMove(link, QPoint(20, 5));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
    if (key == Qt::Key_unknown) {
        QEvent leave(QEvent::Leave); // what the window sends as the pointer moves off
        QApplication::sendEvent(link, &leave);
        QVERIFY(!QToolTip::isVisible());
        return;
    }
    QTest::keyPress(f.edit("Temp_K_UIEdit"), key);
    QVERIFY(!QToolTip::isVisible());
    QTest::keyRelease(f.edit("Temp_K_UIEdit"), key);
    // Nor does it come back while the pointer rests.
    QTest::qWait(800);
    QVERIFY(!QToolTip::isVisible());
}

void TestMainWindowLayout::link_click_fires_once_per_click_and_double_click() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    auto* link = f.find<LinkLabel>("TOA_UILabel");
    QSignalSpy clicks(link, &LinkLabel::clicked);
    // Through the window, as the platform delivers a double click.
    QTest::mouseDClick(f.window->windowHandle(), Qt::LeftButton, {},
                       link->mapTo(f.window.get(), QPoint(10, 5)));
    QCOMPARE(clicks.size(), 1);
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(10, 5),
                      QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1);
    QCOMPARE(clicks.size(), 2);
    // A press that ends outside the label is no click.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(10, 50));
    QCOMPARE(clicks.size(), 2);
}

void TestMainWindowLayout::link_click_commits_nothing() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.click_and_type("Temp_C_UIEdit", "20");
    f.click("TOA_UILabel");
    QCOMPARE(f.focused(), QString("Temp_C_UIEdit"));
    QCOMPARE(f.shown(), QStringList({"288.00", "20", "59.00", "30.00", "557.26"}));
}

void TestMainWindowLayout::application_title_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/caldrix"
                           << "caldrix";
    QTest::newRow("first letter kept, rest lowered") << "/opt/CALDRIX"
                                                     << "Caldrix";
    QTest::newRow("cut at the first dot") << "/opt/Cal.Drix.bin"
                                          << "Cal";
    QTest::newRow("dot in the folder only") << "/opt/v1.2/CalDrix"
                                            << "Caldrix";
}

void TestMainWindowLayout::application_title() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(::application_title(path), title);
}

QTEST_MAIN(TestMainWindowLayout)
#include "tst_main_window_layout.moc"
