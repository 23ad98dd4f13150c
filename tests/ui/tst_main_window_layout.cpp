// The window as a user sees it: fixed size and caption, every text fits its
// place, no control runs into another, and the link labels behave as links.
#include "application_title.h"
#include "link_label.h"
#include "main_window_fixture.h"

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
    void font_is_eleven_pixel_sans();
    void texts_fit_and_controls_do_not_overlap();
    void only_link_labels_have_hand_cursor();
    void link_hint_shows_after_a_rest_and_goes();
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
        if (!qobject_cast<QLabel*>(panel)) parents << panel;
    }
    for (QWidget* parent : parents) {
        const QList<QWidget*> children =
            parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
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

void TestMainWindowLayout::link_hint_shows_after_a_rest_and_goes() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    auto* link = f.find<LinkLabel>("Label23");
    QTest::mouseMove(link, QPoint(20, 5));
    QTest::qWait(LinkLabel::kHintDelayMs / 2);
    QVERIFY(!QToolTip::isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2000);
    QCOMPARE(QToolTip::text(), QString("Open web page with this data"));
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), LinkLabel::kHintDurationMs + 2000);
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
