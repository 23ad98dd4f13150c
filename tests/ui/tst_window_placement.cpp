// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the windows go: the placement rules on made-up screens, then the
// real windows on the screen this run has (CTest runs it on a small screen
// at scale 2, a laptop's and a full HD one too).
#include "chart_opener.h"
#include "chart_window_fixture.h"
#include "window_placement.h"

#include <QScreen>

using caldrix::testing::chart_window;
using caldrix::testing::MainWindowFixture;

namespace {

// The main window's designed place, and its frame on a desktop that draws
// a 1-px border and a 20-px title bar.
const QPoint kDesigned(211, 113);
const QSize kMainFrame(688, 316);
const QRect kLaptop(0, 0, 1280, 800);

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ChartOpener::set_module_file(QStringLiteral(CALDRIX_CHART_MODULE_FILE)); }
    void fit_within_data();
    void fit_within();
    void beside_data();
    void beside();
    void windows_on_this_screen();
};

void TestWindowPlacement::fit_within_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("fits: the designed place") << QRect(kDesigned, kMainFrame) << kLaptop << kDesigned;
    QTest::newRow("fits exactly at the right edge")
        << QRect(QPoint(592, 113), kMainFrame) << kLaptop << QPoint(592, 113);
    QTest::newRow("past the right edge: moved left just enough")
        << QRect(kDesigned, kMainFrame) << QRect(0, 0, 800, 600) << QPoint(112, 113);
    QTest::newRow("past the bottom: moved up just enough")
        << QRect(kDesigned, kMainFrame) << QRect(0, 0, 1024, 400) << QPoint(211, 84);
    QTest::newRow("a panel at the top: moved below it")
        << QRect(QPoint(211, 0), kMainFrame) << QRect(0, 32, 1280, 768) << QPoint(211, 32);
    QTest::newRow("a panel on the left: moved right of it")
        << QRect(QPoint(0, 113), kMainFrame) << QRect(48, 0, 1232, 800) << QPoint(48, 113);
    // 1280×800 at scale 2: 640×400 logical pixels.
    QTest::newRow("wider and taller than the area: top left first")
        << QRect(kDesigned, kMainFrame) << QRect(0, 0, 640, 400) << QPoint(0, 84);
    QTest::newRow("wider than the area, a panel at the top")
        << QRect(QPoint(211, 0), kMainFrame) << QRect(0, 24, 640, 376) << QPoint(0, 24);
    QTest::newRow("taller than the area: its top edge")
        << QRect(kDesigned, QSize(300, 900)) << kLaptop << QPoint(211, 0);
    QTest::newRow("a second screen to the right")
        << QRect(QPoint(1280 + 1500, 113), kMainFrame) << QRect(1280, 0, 1920, 1080) << QPoint(2512, 113);
}

void TestWindowPlacement::fit_within() {
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(::fit_within(frame, available), expected);
}

void TestWindowPlacement::beside_data() {
    QTest::addColumn<QRect>("other");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    const QRect calculator(kDesigned, kMainFrame); // right edge 899, bottom 429
    const QSize chart(1000, 600);
    QTest::newRow("room on the right") << calculator << chart << QRect(0, 0, 1920, 1080) << QPoint(899, 113);
    QTest::newRow("room on the right, moved up to fit")
        << calculator << QSize(1000, 1000) << QRect(0, 0, 1920, 1080) << QPoint(899, 80);
    QTest::newRow("no room on the right, room below")
        << calculator << chart << QRect(0, 0, 1280, 1080) << QPoint(211, 429);
    QTest::newRow("room below, moved left to fit")
        << calculator << QSize(1200, 600) << QRect(0, 0, 1280, 1080) << QPoint(80, 429);
    QTest::newRow("room only on the left") << QRect(QPoint(1000, 100), kMainFrame) << QSize(900, 600)
                                           << QRect(0, 0, 1700, 800) << QPoint(100, 100);
    QTest::newRow("room on the left, a panel on the left")
        << QRect(QPoint(1000, 100), kMainFrame) << QSize(900, 600) << QRect(60, 0, 1640, 800)
        << QPoint(100, 100);
    // 1280×800: no side has room for the chart; it covers a strip at the
    // calculator's bottom right.
    QTest::newRow("no room anywhere: covers the least") << calculator << chart << kLaptop << QPoint(280, 200);
    QTest::newRow("no room anywhere, the calculator at the screen's right")
        << QRect(QPoint(592, 0), kMainFrame) << chart << kLaptop << QPoint(0, 200);
    QTest::newRow("bigger than the screen: its top left")
        << calculator << QSize(1400, 900) << kLaptop << QPoint(0, 0);
}

void TestWindowPlacement::beside() {
    QFETCH(QRect, other);
    QFETCH(QSize, size);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(::beside(other, size, available), expected);
}

// The real windows: each frame within the screen's available area, the main
// window at its designed place where it fits, the About dialog centred, the
// chart beside the calculator where the screen has room for it.
void TestWindowPlacement::windows_on_this_screen() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    const QRect available = f.window->screen()->availableGeometry();
    const QRect main = f.window->frameGeometry();
    qInfo() << "screen" << available << "at scale" << f.window->devicePixelRatio() << "main window" << main;
    if (main.width() <= available.width() && main.height() <= available.height()) {
        QVERIFY(available.contains(main));
        if (available.contains(QRect(kDesigned, main.size()))) QCOMPARE(main.topLeft(), kDesigned);
    } else {
        QCOMPARE(main.topLeft(), ::fit_within(main, available));
    }

    TAboutBox* about = f.window->about_box();
    QRect dialog;
    QTimer::singleShot(0, about, [&] {
        dialog = about->frameGeometry();
        about->accept();
    });
    bool handled = false;
    f.window->FormContextPopup(nullptr, {-1, -1}, handled);
    QCOMPARE(dialog.topLeft(),
             ::centred_within(f.window->screen()->geometry().center(), dialog.size(), available));

    f.activate();
    f.key(Qt::Key_G, Qt::ControlModifier);
    QWidget* chart = chart_window();
    QVERIFY(chart != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    const QRect placed = chart->frameGeometry();
    qInfo() << "chart" << placed;
    QCOMPARE(placed.topLeft(), ::beside(f.window->frameGeometry(), placed.size(), available));
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
