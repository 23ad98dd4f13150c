// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving the chart through the real chart window, with the Save dialog's
// answer given as the dialog gives it: every filter and extension writes its
// type at its size, names that are not regular files are refused before
// anything is added to them, every failed write is named in the system's
// words and leaves an old file as it was, and the dialog blocks the chart
// window only.
#include "chart_opener.h"
#include "chart_window_fixture.h"
#include "main_window_fixture.h"
#include "small_file_systems.h"

#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QImage>
#include <QLineSeries>
#include <QLocalServer>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <sys/stat.h>

using caldrix::testing::MainWindowFixture;

namespace {

// Shared by main, which fills it once, and by names_every_failure, which reads the paths in it. An
// empty path there means the file system could not be made, and the rows that need it are skipped.
caldrix::testing::SmallFileSystems small_file_systems;

// These texts go to selectNameFilter and are compared with selectedNameFilter, so they have to
// equal the dialog's filters letter by letter. Their form matters as well:
// names_every_failure_data takes the format from the part before the first space, and
// names_every_failure takes the extension from the part after "*.".
const QString PNG_SCREEN = QStringLiteral("PNG, screen size (*.png)");
const QString PNG_TWICE = QStringLiteral("PNG, twice the screen size (*.png)");
const QString PNG_PRINT = QStringLiteral("PNG for print, 300 dpi, 16 cm wide (*.png)");
const QString SVG = QStringLiteral("SVG (*.svg)");
const QString PDF = QStringLiteral("PDF (*.pdf)");

// Found by object name among the top-level windows, anew on each call, so no pointer outlives a
// window that a test has closed. Gives null while no chart window exists. The helpers below use
// the result without a check and may only be called with the window open.
QWidget* chart_window() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("ChartWindow")) return window;
    }
    return nullptr;
}

QChartView* view(const char* name) {
    return chart_window()->findChild<QChartView*>(QString::fromLatin1(name));
}

// The first line series of the chart. Series of other kinds are passed over by the cast, so the
// order in which they were added does not matter.
QLineSeries* curve(const char* view_name) {
    for (QAbstractSeries* series : view(view_name)->chart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series)) return line;
    }
    return nullptr;
}

// The charts side by side, in device-independent pixels, and the saved
// picture's paper around them and the values line.
constexpr int PAPER_MARGIN = 12;
// Picture sizes are worked out from the views on screen, so nothing here depends on a fixed window
// size. With two views 400 wide, charts_width() is 800 and picture_width() is 800 + 2 * 12 = 824.
int charts_width() { return view("AlbedoChartView")->width() + view("PowerChartView")->width(); }
int picture_width() { return charts_width() + 2 * PAPER_MARGIN; }

// The one shown: closed ones wait for their deletion.
QFileDialog* save_dialog() {
    for (auto* dialog : chart_window()->findChildren<QFileDialog*>(QStringLiteral("SaveChartDialog"))) {
        if (dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// The chart window opened, used, and its Save button clicked.
struct OpenChart {
    // Opens the chart as a user does, with Ctrl+G in the calculator. The fixture f is a member and
    // is therefore built before this body runs. ok is true only when the fixture came up and the
    // chart window became active, so each test checks it before going on.
    OpenChart() {
        f.key(Qt::Key_G, Qt::ControlModifier);
        window = chart_window();
        window->activateWindow();
        ok = f.ok && QTest::qWaitForWindowActive(window);
    }
    // The key goes to the window handle and not to a widget, so it passes through the window
    // system and is dropped when a modal dialog blocks the window. The result is null when no Save
    // dialog is visible straight after the press.
    QFileDialog* press_save(bool by_key = false) const {
        if (by_key) {
            QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        } else {
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("SaveButton")), Qt::LeftButton);
        }
        return save_dialog();
    }
    // Save pressed, then the dialog answered as it answers when its Save
    // button takes a name, and "Yes" to replacing a file (asked_to_replace
    // tells whether it was asked); the message shown after it, if any, is
    // returned and closed.
    QString save(const QString& filter, const QString& typed) {
        QFileDialog* dialog = press_save();
        // Any text but an empty one makes a test that expects success fail, and this one tells why
        // in the comparison's output.
        if (!dialog) return QStringLiteral("no Save dialog");
        dialog->selectNameFilter(filter);
        // The signal is emitted by hand, so the typed name reaches the chart window without the
        // checks that the dialog's own accept() makes on it. That is how devices, folders and
        // missing folders can be given as an answer. saves_through_the_dialogs_own_keys takes the
        // real way instead.
        emit dialog->fileSelected(typed);
        // done() is protected in QFileDialog but public in QDialog, hence the cast. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        asked_to_replace = false;
        // Answering the question can start the write and open a new message box, which the list
        // being walked does not hold. The inner loop is therefore left and the children are listed
        // again. Closed boxes may linger as children until they are deleted, so only visible ones
        // count. The loop ends at the first message, or when a whole pass meets no question.
        for (bool again = true; again;) {
            again = false;
            for (auto* box : window->findChildren<QMessageBox*>()) {
                if (!box->isVisible()) continue;
                if (box->objectName() == QLatin1String("ReplaceChartQuestion")) {
                    asked_to_replace = true;
                    box->done(QMessageBox::Yes);
                    again = true; // a failed write's message follows
                    break;
                }
                const QString text = box->text();
                box->done(QMessageBox::Ok);
                return text;
            }
        }
        // No message was shown, which the tests read as a successful save.
        return {};
    }

    MainWindowFixture f;
    // Not owned. It dangles once the chart window is gone, so after that a test has to ask
    // chart_window() again.
    QWidget* window = nullptr;
    bool ok = false;
    bool asked_to_replace = false;
};

// A file that cannot be opened and an empty file give the same empty result. Where the difference
// matters, the caller also checks entries() or whether the file exists.
QByteArray contents(const QString& file) {
    QFile read(file);
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

// Judged by content, never by file name. PNG and PDF are known by their first bytes, while "<svg"
// may stand anywhere because an XML declaration can come before it. The "old" that some tests put
// in a file gives "unknown", which shows that the file was not rewritten.
QString type_of(const QByteArray& data) {
    if (data.startsWith("\x89PNG\r\n")) return QStringLiteral("PNG");
    if (data.startsWith("%PDF-")) return QStringLiteral("PDF");
    if (data.contains("<svg")) return QStringLiteral("SVG");
    return QStringLiteral("unknown");
}

// Hidden and system entries are listed too. Without them a temporary file with a leading dot, a
// FIFO or a socket would go unseen, and the tests that compare a folder before and after a save
// would miss it.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Colours blended from the curve's colour and the white paper, as an
// antialiased edge has and a jagged one has not.
int blends_of(const QImage& image, const QColor& line, QRect area) {
    // A set, so a blend that occurs in many pixels counts once: the result is the number of
    // different shades, not of pixels.
    QSet<QRgb> blends;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.rgb() == line.rgb() || pixel.rgb() == qRgb(255, 255, 255)) continue;
            // pixel = line * a + white * (1 - a), the same a in every channel
            const double channels[3][2] = {{double(pixel.red()), double(line.red())},
                                           {double(pixel.green()), double(line.green())},
                                           {double(pixel.blue()), double(line.blue())}};
            // Started the wrong way round, so that the first channel's share replaces both. After
            // the loop they are the smallest and the largest share of line colour found in the
            // channels.
            double low = 1;
            double high = 0;
            bool on_line = true;
            for (const auto& [shown, drawn] : channels) {
                // A channel that is full in the line is full in white as well, so no blend can
                // change it. It must read 255 in the pixel, and it is left out of the division
                // below, which would divide by 0.
                if (drawn == 255) {
                    on_line = on_line && shown == 255;
                    continue;
                }
                // For a line channel of 55 and a pixel channel of 155, a = (255 - 155) / (255 -
                // 55) = 0.5, half line and half paper. A channel darker than the line gives more
                // than 1 and is turned down below.
                const double a = (255 - shown) / (255 - drawn);
                low = std::min(low, a);
                high = std::max(high, a);
            }
            // Channels are rounded to whole numbers, so the shares of a true blend differ a
            // little. Shares of 0.47, 0.50 and 0.52 spread by 0.05 and pass; 0.30 and 0.50 spread
            // by 0.20, so that pixel has some other colour.
            if (on_line && low > 0 && high < 1 && high - low < 0.08) blends.insert(pixel.rgb());
        }
    }
    return int(blends.size());
}

} // namespace

// Each test builds its own OpenChart, saves into a temporary folder of its own and then judges the
// message, the folder's entries and the bytes written. Qt Test runs the slots in the order they
// are declared here and calls a slot's _data function before it for its rows. A new test therefore
// goes above the last one, which has to stay at the end.
class TestChartExport : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the first test, so the opener knows the module file before any chart window
    // is asked for. The macro comes from the build and has to be a string literal.
    void initTestCase() { ChartOpener::set_module_file(QStringLiteral(CALDRIX_CHART_MODULE_FILE)); }
    // Runs after every test, also a failed one, so that chart_window() cannot find an earlier
    // test's window. When the window has already gone, this deletes null, which does nothing.
    void cleanup() { delete chart_window(); }

    void writes_the_type_and_size_asked_for_data();
    void writes_the_type_and_size_asked_for();
    void png_is_antialiased_at_its_resolution();
    void is_light_whatever_the_screen_shows_data();
    void is_light_whatever_the_screen_shows();
    void marker_is_above_the_curve();
    void svg_names_fonts_and_draws_curves_whole();
    void pdf_keeps_text_as_text();
    void refuses_names_it_must_not_write_data();
    void refuses_names_it_must_not_write();
    void names_every_failure_data();
    void names_every_failure();
    void saves_through_the_dialogs_own_keys_data();
    void saves_through_the_dialogs_own_keys();
    void starts_in_the_folder_last_used();
    void asks_before_replacing_a_file_with_the_extension_added();
    void leaves_the_calculator_usable_while_open();
    void closing_the_calculator_with_the_dialog_open_writes_nothing(); // last: it ends the event loop
};

// The rows fix two rules. An extension in the typed name decides the type, whatever the filter
// says, and a name without one gets the filter's. The PNG filter decides the size, also when the
// name already ends in .png.
void TestChartExport::writes_the_type_and_size_asked_for_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("scale"); // PNG pixels per picture pixel; 0 for the print width
    QTest::newRow("chart.png, PNG screen size") << PNG_SCREEN << "chart.png"
                                                << "chart.png"
                                                << "PNG" << 1.0;
    QTest::newRow("chart, PNG screen size") << PNG_SCREEN << "chart"
                                            << "chart.png"
                                            << "PNG" << 1.0;
    QTest::newRow("chart, PNG twice the screen size") << PNG_TWICE << "chart"
                                                      << "chart.png"
                                                      << "PNG" << 2.0;
    // The extension is recognised in capitals and the name is kept as typed, not turned into
    // chart.PNG.png.
    QTest::newRow("chart.PNG, PNG for print") << PNG_PRINT << "chart.PNG"
                                              << "chart.PNG"
                                              << "PNG" << 0.0;
    QTest::newRow("chart, SVG") << SVG << "chart"
                                << "chart.svg"
                                << "SVG" << 1.0;
    QTest::newRow("chart.svg, SVG") << SVG << "chart.svg"
                                    << "chart.svg"
                                    << "SVG" << 1.0;
    QTest::newRow("chart, PDF") << PDF << "chart"
                                << "chart.pdf"
                                << "PDF" << 1.0;
    QTest::newRow("chart.pdf, PDF") << PDF << "chart.pdf"
                                    << "chart.pdf"
                                    << "PDF" << 1.0;
    // The trailing dot counts as no extension and is not doubled: the file is chart.pdf, not
    // chart..pdf.
    QTest::newRow("chart., PDF") << PDF << "chart."
                                 << "chart.pdf"
                                 << "PDF" << 1.0;
    QTest::newRow("chart.pdf, PNG screen size: the name's type") << PNG_SCREEN << "chart.pdf"
                                                                 << "chart.pdf"
                                                                 << "PDF" << 1.0;
    QTest::newRow("chart.svg, PNG twice: the name's type") << PNG_TWICE << "chart.svg"
                                                           << "chart.svg"
                                                           << "SVG" << 1.0;
    // The filter chosen here says nothing about a PNG's size, so the screen size is used.
    QTest::newRow("chart.png, SVG: the name's type at screen size") << SVG << "chart.png"
                                                                    << "chart.png"
                                                                    << "PNG" << 1.0;
    // Only the part after the last dot is the extension, so ".v2" stays in the name.
    QTest::newRow("chart.v2.png, PNG twice") << PNG_TWICE << "chart.v2.png"
                                             << "chart.v2.png"
                                             << "PNG" << 2.0;
}

void TestChartExport::writes_the_type_and_size_asked_for() {
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QString, type);
    QFETCH(double, scale);
    OpenChart chart;
    QVERIFY(chart.ok);
    QTemporaryDir folder;
    QCOMPARE(chart.save(filter, folder.filePath(typed)), QString());
    // Exactly one entry: the name is right, and nothing else, such as a temporary file, is left
    // beside it.
    QCOMPARE(entries(folder.path()), QStringList{written});
    const QByteArray data = contents(folder.filePath(written));
    QCOMPARE(type_of(data), type);

    const int width = picture_width();
    if (type == QLatin1String("PNG")) {
        const QImage image = QImage::fromData(data, "PNG");
        // The print width does not depend on the window: 16 cm at 300 dpi is 160 / 25.4 * 300 =
        // 1889.8, rounded to 1890. The other sizes follow the screen: a picture 824 wide at scale
        // 2 on a screen of pixel ratio 1 gives 1648.
        const int expected = scale > 0 ? qRound(width * scale * chart.window->devicePixelRatioF()) : 1890;
        QCOMPARE(image.width(), expected);
        QVERIFY(image.height() >
                view("AlbedoChartView")->height() * image.width() / width); // the values line
        // Paper all round: nothing drawn within half the margin of an edge.
        const int edge = qRound(PAPER_MARGIN / 2.0 * image.width() / width);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool in_margin =
                    x < edge || y < edge || x >= image.width() - edge || y >= image.height() - edge;
                // qRgb gives an opaque white, so a transparent pixel in the margin fails as well
                // as a coloured one.
                if (in_margin && image.pixel(x, y) != qRgb(255, 255, 255))
                    QFAIL(qPrintable(QStringLiteral("drawn at %1, %2 near the edge").arg(x).arg(y)));
            }
        }
    } else if (type == QLatin1String("SVG")) {
        QSvgRenderer svg(data);
        QVERIFY(svg.isValid());
        // An SVG has no pixel density, so its view box has the picture's size unscaled.
        QCOMPARE(svg.viewBox().width(), width);
    } else {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {folder.filePath(written)});
        // Also false when the program could not be started, hence the hint about the package.
        QVERIFY2(info.waitForFinished(), "pdfinfo (poppler-utils) is needed");
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpressionMatch page =
            QRegularExpression(QStringLiteral("Page size: *([0-9.]+) x ([0-9.]+) pts")).match(text);
        QVERIFY2(page.hasMatch(), qPrintable(text));
        // 160 / 25.4 * 72 is 453.5 points. The allowance of half a point covers rounding in the
        // file and in the printed size.
        QVERIFY(qAbs(page.captured(1).toDouble() - 160 / 25.4 * 72) < 0.5); // 16 cm wide
    }
}

void TestChartExport::png_is_antialiased_at_its_resolution() {
    OpenChart chart;
    QVERIFY(chart.ok);
    QTemporaryDir folder;
    struct Case {
        QString filter;
        double dpi;
    };
    // The density to expect for a picture at screen size. Logical dpi of 96 at a pixel ratio of 1
    // gives 96 / 0.0254, rounded to 3780 dots per metre; the print row gives 300 / 0.0254, or
    // 11811.
    const double screen = chart.window->logicalDpiX() * chart.window->devicePixelRatioF();
    for (const Case& row : {Case{PNG_SCREEN, screen}, Case{PNG_TWICE, 2 * screen}, Case{PNG_PRINT, 300}}) {
        // All three cases write the same name, so from the second one on save() also answers the
        // question about replacing.
        const QString file = folder.filePath(QStringLiteral("chart.png"));
        QCOMPARE(chart.save(row.filter, file), QString());
        const QImage image(file, "PNG");
        QVERIFY(!image.isNull());
        QCOMPARE(image.dotsPerMeterX(), qRound(row.dpi / 0.0254));
        QCOMPARE(image.dotsPerMeterY(), qRound(row.dpi / 0.0254));
        // The albedo chart's plot area, where the curve runs over white.
        QChart* albedo = view("AlbedoChartView")->chart();
        const double scale = double(image.width()) / picture_width();
        const QRectF plot = albedo->mapToScene(albedo->plotArea()).boundingRect();
        // From the chart's scene to the file: add the paper margin, then scale. That is enough for
        // the albedo chart because it stands leftmost; the power chart would also need the albedo
        // view's width added.
        const QRect area(qRound((plot.left() + PAPER_MARGIN) * scale),
                         qRound((plot.top() + PAPER_MARGIN) * scale), qRound(plot.width() * scale),
                         qRound(plot.height() * scale));
        const int blends = blends_of(image, curve("AlbedoChartView")->pen().color(), area);
        QVERIFY2(blends > 5,
                 qPrintable(QStringLiteral("%1: %2 blended colours").arg(row.filter).arg(blends)));
    }
}

// A dark desktop as a theme sets it, light text on dark: every text and
// line of a saved picture still takes the light look's colours.
void TestChartExport::is_light_whatever_the_screen_shows_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << PNG_SCREEN << "chart.png";
    QTest::newRow("SVG") << SVG << "chart.svg";
}

void TestChartExport::is_light_whatever_the_screen_shows() {
    QFETCH(QString, filter);
    QFETCH(QString, name);
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, Qt::white);
    // Set before the chart window opens, so the charts are built with the dark colours.
    QApplication::setPalette(dark);
    // QVERIFY and QCOMPARE return from the function when they fail. The guard resets the palette
    // on those ways out too, or the tests that follow would run dark.
    const auto light_again = qScopeGuard([] { QApplication::setPalette(QPalette()); });
    OpenChart chart;
    QVERIFY(chart.ok);
    const auto screen_background = [] { return view("AlbedoChartView")->chart()->backgroundBrush().color(); };
    // Without a dark chart on screen, a light picture would prove nothing.
    QVERIFY(screen_background().lightnessF() < 0.5);
    QTemporaryDir folder;
    const QString file = folder.filePath(name);
    QCOMPARE(chart.save(filter, file), QString());
    QImage image;
    if (filter == SVG) {
        const QString svg = QString::fromUtf8(contents(file));
        // Every text in the light look's colour.
        const QRegularExpression text(QStringLiteral("<text[^>]*\\bfill=\"([^\"]*)\""));
        int texts = 0;
        for (const QRegularExpressionMatch& match : text.globalMatch(svg)) {
            ++texts;
            QCOMPARE(match.captured(1), QStringLiteral("#1a1a1a"));
        }
        // The loop above checks nothing when the pattern finds no text, so a minimum number is
        // required.
        QVERIFY(texts > 10);
        QSvgRenderer renderer(file);
        // The SVG is drawn into an image at its own view box size, so the pixel checks below serve
        // both types, with a scale of 1 here. A new QImage holds undefined pixels and has to be
        // filled first. The painter ends with this block, before the image is read.
        image = QImage(renderer.viewBox().size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
    } else {
        image = QImage(file, "PNG");
    }
    QVERIFY(!image.isNull());
    // Inside the albedo chart's plot, above its curve, and in the corner:
    // paper.
    QChart* albedo = view("AlbedoChartView")->chart();
    const double scale = double(image.width()) / picture_width();
    // A point 5 pixels inside the plot's top left corner, clear of the axis lines, moved by the
    // paper margin as in the file.
    const QPointF plot = albedo->mapToScene(albedo->plotArea()).boundingRect().topLeft() +
                         QPointF(5 + PAPER_MARGIN, 5 + PAPER_MARGIN);
    for (const QPoint paper : {(plot * scale).toPoint(), QPoint(image.width() - 2, image.height() - 2)})
        QCOMPARE(image.pixelColor(paper), QColor(Qt::white));
    // The values line under the charts shows: dark text on the paper.
    const int charts_bottom = qRound((view("AlbedoChartView")->height() + PAPER_MARGIN) * scale);
    int dark_pixels = 0;
    // Counts dark pixels from the charts' lower edge down to the end of the picture. Text in the
    // dark look's white would leave this strip almost without any.
    for (int y = charts_bottom; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark_pixels += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    QVERIFY2(dark_pixels > 200, qPrintable(QString::number(dark_pixels)));
    QVERIFY(screen_background().lightnessF() < 0.5); // the screen keeps its look
}

// In a file as on screen, the stored state's mark lies on top of the curve.
void TestChartExport::marker_is_above_the_curve() {
    OpenChart chart;
    QVERIFY(chart.ok);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chart.png"));
    QCOMPARE(chart.save(PNG_TWICE, file), QString());
    const QImage image(file, "PNG");
    QVERIFY(!image.isNull());
    const double scale = double(image.width()) / picture_width();
    // The width of the charts already passed, since the views stand side by side in the picture.
    // With an albedo view 400 wide, a mark at x = 100 in the power view lies at 400 + 100 + 12 =
    // 512 in the picture, and at pixel 1024 in a file of twice the size.
    qreal left = 0;
    for (const char* name : {"AlbedoChartView", "PowerChartView"}) {
        const caldrix::testing::DrawnChart drawn(name);
        QVERIFY(drawn.marker);
        const QPointF centre =
            drawn.view->mapFromScene(drawn.marker->scenePos()) + QPointF(left + PAPER_MARGIN, PAPER_MARGIN);
        // Were the curve drawn last, this pixel would show the curve's colour and not the mark's
        // fill.
        QCOMPARE(image.pixelColor((centre * scale).toPoint()), drawn.marker->brush().color());
        left += drawn.view->width();
    }
}

void TestChartExport::svg_names_fonts_and_draws_curves_whole() {
    OpenChart chart;
    QVERIFY(chart.ok);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chart.svg"));
    QCOMPARE(chart.save(SVG, file), QString());
    const QString svg = QString::fromUtf8(contents(file));

    const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    int families = 0;
    for (const QRegularExpressionMatch& match : family.globalMatch(svg)) {
        ++families;
        // Whatever face the desktop's general font resolves to, another
        // renderer finds the superscripts' family and, failing all named
        // ones, a generic family.
        const QStringList names = match.captured(1).split(QStringLiteral(", "));
        static const QStringList GENERIC{QStringLiteral("sans-serif"), QStringLiteral("serif"),
                                         QStringLiteral("monospace")};
        QVERIFY2(names.size() >= 2 && GENERIC.contains(names.last()), qPrintable(match.captured(0)));
        QVERIFY2(names.contains(QStringLiteral("'DejaVu Sans'")), qPrintable(match.captured(0)));
        QVERIFY2(names.first().startsWith(QLatin1Char('\'')), qPrintable(match.captured(0)));
    }
    QVERIFY(families > 0);

    // Each curve one path through all its points, in the curve's colour.
    const QString colour = curve("AlbedoChartView")->pen().color().name();
    // The group's content spans lines, so the dot has to match line breaks too. The match ends at
    // the first closing tag, which is right only for groups that hold no other group.
    const QRegularExpression group(QStringLiteral("<g ([^>]*)>(.*?)</g>"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression drawing(QStringLiteral("<(path|polyline|polygon|line|rect|ellipse)\\b[^>]*>"));
    QStringList whole;
    int pieces = 0;
    for (const QRegularExpressionMatch& in_group : group.globalMatch(svg)) {
        // Only groups stroked in the curve's colour matter. The colour is taken from the albedo
        // chart, yet two whole curves are expected below, so both charts have to draw theirs in
        // the same colour.
        if (!in_group.captured(1).contains(QStringLiteral("stroke=\"%1\"").arg(colour))) continue;
        for (const QRegularExpressionMatch& element : drawing.globalMatch(in_group.captured(2))) {
            // Each L is one straight step of a path, so a curve in one piece has hundreds of them.
            // Anything shorter counts as a piece, and a curve cut into segments would push that
            // number far above 2.
            if (element.captured(1) == QLatin1String("path") &&
                element.captured(0).count(QLatin1Char('L')) >= 200) {
                whole << element.captured(0);
            } else {
                ++pieces;
            }
        }
    }
    QCOMPARE(whole.size(), 2);
    QCOMPARE(pieces, 2); // each legend's short sample of its curve
    QVERIFY2(svg.size() < 100'000, qPrintable(QString::number(svg.size())));
}

void TestChartExport::pdf_keeps_text_as_text() {
    OpenChart chart;
    QVERIFY(chart.ok);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chart.pdf"));
    QCOMPARE(chart.save(PDF, file), QString());
    QProcess to_text;
    // The dash sends the text to standard output, so no second file is made.
    to_text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    QVERIFY2(to_text.waitForFinished(), "pdftotext (poppler-utils) is needed");
    // Runs of spaces and line breaks become single spaces, so a phrase is found however pdftotext
    // lays it out. Text stored as outlines would not come out at all.
    const QString text = QString::fromUtf8(to_text.readAllStandardOutput()).simplified();
    for (const QString& shown :
         {QStringLiteral("Temperature against albedo"), QStringLiteral("Temperature against power"),
          QStringLiteral("Albedo (%)"), QStringLiteral("Power (W/m²)"), QStringLiteral("Temperature (°C)"),
          QStringLiteral("Stored values: power 557.3 W/m²"), QStringLiteral("σT⁴ = P(1 − A/100)"),
          QStringLiteral("stored: ")})
        QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" not in: ") + text));
}

void TestChartExport::refuses_names_it_must_not_write_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("kind"); // what is at the typed name
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("device /dev/null") << PNG_SCREEN << "device"
                                      << "/dev/null"
                                      << "is a device";
    // The FIFO has the typed name without an extension. Were ".svg" added before the check,
    // "pipe.svg" would pass as a new file and the FIFO would go unnoticed.
    QTest::newRow("FIFO") << SVG << "fifo"
                          << "pipe"
                          << "is a FIFO";
    QTest::newRow("socket") << PDF << "socket"
                            << "socket"
                            << "is a socket";
    QTest::newRow("folder") << PNG_PRINT << "folder"
                            << "charts"
                            << "is a folder";
    // The PNG filters share one extension, so a plain list over the filters would name .png three
    // times.
    QTest::newRow("chart.jpg: each type named once")
        << PNG_SCREEN << ""
        << "chart.jpg"
        << "none of the types the chart is saved as (.png, .svg, .pdf)";
    QTest::newRow("chart.Svgz") << SVG << ""
                                << "chart.Svgz"
                                << "none of the types";
    // The opposite case: nothing exists at the typed "pipe", and the FIFO is met only at
    // "pipe.png". The name has to be checked again once the extension is added.
    QTest::newRow("FIFO at the name with .png added") << PNG_SCREEN << "fifo.png"
                                                      << "pipe"
                                                      << "is a FIFO";
    QTest::newRow("FIFO at a name with its extension") << PNG_SCREEN << "fifo"
                                                       << "pipe.png"
                                                       << "is a FIFO";
}

void TestChartExport::refuses_names_it_must_not_write() {
    QFETCH(QString, filter);
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    OpenChart chart;
    QVERIFY(chart.ok);
    QTemporaryDir folder;
    const QString file = typed.startsWith(QLatin1Char('/')) ? typed : folder.filePath(typed);
    // Where the obstacle lies and which path the message has to name. It differs from the typed
    // name only in the row that puts the FIFO at the name with .png added.
    const QString made = kind == QLatin1String("fifo.png") ? file + QStringLiteral(".png") : file;
    // Declared out here because the server removes its socket file when it is destroyed, and the
    // file has to last until the final checks.
    QLocalServer socket;
    if (kind.startsWith(QLatin1String("fifo")))
        QCOMPARE(::mkfifo(QFile::encodeName(made).constData(), 0600), 0);
    if (kind == QLatin1String("socket")) QVERIFY(socket.listen(made));
    if (kind == QLatin1String("folder")) QVERIFY(QDir(folder.path()).mkdir(typed));
    struct stat before {};
    const bool existed = ::stat(QFile::encodeName(made).constData(), &before) == 0;
    const QStringList listed = entries(folder.path());

    // A write that opened the FIFO would not just fail this test but hang it, since opening a FIFO
    // for writing waits for a reader.
    const QString message = chart.save(filter, file);
    QVERIFY2(message.contains(QDir::toNativeSeparators(made)) && message.contains(reason),
             qPrintable(message));
    // Refused before any question: the dialog's own about replacing is off.
    QVERIFY(!chart.asked_to_replace);
    // The dialog asks again, with the name as it was typed.
    QFileDialog* again = save_dialog();
    QVERIFY(again);
    QVERIFY(again->testOption(QFileDialog::DontConfirmOverwrite));
    if (kind != QLatin1String("folder")) QCOMPARE(again->selectedFiles().value(0), file);
    again->reject();
    QCOMPARE(entries(folder.path()), listed);
    QVERIFY(!QFileInfo::exists(file + QStringLiteral(".png")) || kind == QLatin1String("fifo.png"));
    struct stat after {};
    if (existed) {
        QCOMPARE(::stat(QFile::encodeName(made).constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        // The same inode shows that the object itself is still there. A new file renamed over it
        // could have the same name but not the same inode.
        QCOMPARE(after.st_ino, before.st_ino);
    }
}

void TestChartExport::names_every_failure_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("where"); // "full", "read-only", "missing", "no permission", "size limit"
    QTest::addColumn<QString>("reason");
    for (const QString& filter : {PNG_SCREEN, PNG_PRINT, SVG, PDF}) {
        const QString format = filter.section(QLatin1Char(' '), 0, 0);
        // Both PNG filters give the format "PNG,", so the size has to be added to keep the row
        // names apart.
        const QByteArray size = filter == PNG_PRINT ? " for print" : "";
        // The expected text comes from the system in the current locale, so the rows hold no fixed
        // English wording.
        QTest::addRow("%s%s to a full file system", qPrintable(format), size.constData())
            << filter << "full" << QString::fromLocal8Bit(std::strerror(ENOSPC));
        QTest::addRow("%s%s beyond the file size limit", qPrintable(format), size.constData())
            << filter << "size limit" << QString::fromLocal8Bit(std::strerror(EFBIG));
    }
    QTest::newRow("read-only file system")
        << SVG << "read-only" << QString::fromLocal8Bit(std::strerror(EROFS));
    // The system's cause, not "not writable", for a file of mode 644 there.
    QTest::newRow("read-only file system, an old file")
        << PDF << "read-only" << QString::fromLocal8Bit(std::strerror(EROFS));
    QTest::newRow("missing folder") << PDF << "missing" << QString::fromLocal8Bit(std::strerror(ENOENT));
    QTest::newRow("no permission") << PNG_SCREEN << "no permission"
                                   << QString::fromLocal8Bit(std::strerror(EACCES));
}

void TestChartExport::names_every_failure() {
    QFETCH(QString, filter);
    QFETCH(QString, where);
    QFETCH(QString, reason);
    OpenChart chart;
    QVERIFY(chart.ok);
    QTemporaryDir temporary;
    QString folder = temporary.path();
    if (where == QLatin1String("full")) folder = small_file_systems.full;
    if (where == QLatin1String("read-only")) folder = small_file_systems.read_only;
    if (folder.isEmpty()) QSKIP("this user cannot mount a small file system here");
    if (where == QLatin1String("missing")) folder = temporary.filePath(QStringLiteral("no such folder"));
    const QString file = QDir(folder).filePath(QStringLiteral("chart"));
    // For "SVG (*.svg)" the part after "*." is "svg)", and without its last character "svg", so
    // the file is "chart.svg".
    const QString written = file + QLatin1Char('.') + filter.section(QLatin1String("*."), 1).chopped(1);
    // An old file, kept as it was, where one can be.
    if (where != QLatin1String("missing") && where != QLatin1String("read-only")) {
        QFile old(written);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write("old"), 3);
    }
    // Filled only after the old file is written, since that needs room itself. The listing comes
    // later still, so the filler is in it and does not look like something the save left behind.
    if (where == QLatin1String("full")) caldrix::testing::fill_up(folder);
    const QStringList listed = entries(folder);

    QString message;
    if (where == QLatin1String("no permission")) {
        // Without write permission on the folder no file can be created in it, while the old file
        // stays writable itself. The permission is given back after the save so that the temporary
        // folder can be emptied and removed.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const caldrix::testing::WithoutPermissionOverride as_any_user;
        message = chart.save(filter, written);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else if (where == QLatin1String("size limit")) {
        const caldrix::testing::FileSizeLimit limit(1000);
        message = chart.save(filter, written);
    } else {
        message = chart.save(filter, written);
    }
    QVERIFY2(message.contains(QDir::toNativeSeparators(written)) && message.contains(reason),
             qPrintable(message));
    QCOMPARE(entries(folder), listed); // no temporary file behind
    if (QFileInfo::exists(written)) QCOMPARE(contents(written), QByteArray("old"));
    // The full file system serves several rows, so the old file and the filler are removed here
    // and the next row can write its own old file.
    if (where == QLatin1String("full")) {
        QFile::remove(written);
        QFile::remove(QDir(folder).filePath(QStringLiteral("filler")));
    }
}

// The dialog as a user answers it: a filter chosen, a name typed, Return.
void TestChartExport::saves_through_the_dialogs_own_keys_data() {
    QTest::addColumn<bool>("by_key");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("type");
    QTest::newRow("Ctrl+S, PNG, chart") << true << PNG_SCREEN << "chart"
                                        << "chart.png"
                                        << "PNG";
    QTest::newRow("Save button, SVG, chart") << false << SVG << "chart"
                                             << "chart.svg"
                                             << "SVG";
    QTest::newRow("Save button, PDF, chart.pdf") << false << PDF << "chart.pdf"
                                                 << "chart.pdf"
                                                 << "PDF";
}

void TestChartExport::saves_through_the_dialogs_own_keys() {
    QFETCH(bool, by_key);
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QString, type);
    OpenChart chart;
    QVERIFY(chart.ok);
    QTemporaryDir folder;
    QFileDialog* dialog = chart.press_save(by_key);
    QVERIFY(dialog);
    dialog->setDirectory(folder.path());
    dialog->selectNameFilter(filter);
    // "fileNameEdit" is the name line in Qt's own file dialog. A native dialog of the desktop has
    // no such child, and the test would stop at the next line.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    // Selects the suggested name, so that typing replaces it and is not added to it.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, typed);
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(entries(folder.path()), QStringList{written});
    QCOMPARE(type_of(contents(folder.filePath(written))), type);
}

void TestChartExport::starts_in_the_folder_last_used() {
    OpenChart chart;
    QVERIFY(chart.ok);
    QTemporaryDir folder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QFileDialog* first = chart.press_save();
    QVERIFY(first);
    // The Pictures folder if it exists, or else the home folder. This also shows that a folder
    // used in an earlier test does not carry over to a new chart window.
    QCOMPARE(first->directory().absolutePath(),
             QDir(QDir(pictures).exists() ? pictures : QDir::homePath()).absolutePath());
    QCOMPARE(first->selectedFiles().value(0), first->directory().absoluteFilePath("caldrix-chart.png"));
    first->reject();
    QCOMPARE(chart.save(SVG, folder.filePath(QStringLiteral("first"))), QString());

    QFileDialog* second = chart.press_save();
    QVERIFY(second);
    QCOMPARE(second->directory().absolutePath(), QDir(folder.path()).absolutePath());
    QCOMPARE(second->selectedNameFilter(), SVG);
    // The folder and the filter are remembered, but not the name: the suggestion is again
    // caldrix-chart, now with the extension of the remembered filter, and not "first.svg".
    QCOMPARE(second->selectedFiles().value(0), QDir(folder.path()).absoluteFilePath("caldrix-chart.svg"));
    second->reject();
}

void TestChartExport::asks_before_replacing_a_file_with_the_extension_added() {
    OpenChart chart;
    QVERIFY(chart.ok);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chart.pdf"));
    // "No" comes first: the old file has to survive it, and only then is it replaced. Opening the
    // file for writing empties it, so both rounds start from "old".
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write("old"), 3);
        old.close();
        QFileDialog* dialog = chart.press_save();
        QVERIFY(dialog);
        dialog->selectNameFilter(PDF);
        // "chart" does not exist, only "chart.pdf" does, so a check on the typed name would find
        // nothing to replace. The question has to come after the extension is added.
        emit dialog->fileSelected(folder.filePath(QStringLiteral("chart")));
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        QMessageBox* question = nullptr;
        for (auto* box : chart.window->findChildren<QMessageBox*>(QStringLiteral("ReplaceChartQuestion")))
            question = box->isVisible() ? box : question;
        QVERIFY(question);
        QCOMPARE(question->windowModality(), Qt::WindowModal);
        QVERIFY2(question->text().contains(QDir::toNativeSeparators(file)), qPrintable(question->text()));
        QCOMPARE(contents(file), QByteArray("old"));
        question->done(answer);
        // Outside an event loop, objects waiting for deleteLater() stay alive. This deletes them
        // now, so the first round's dialog and question are gone before the second round looks for
        // its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(type_of(contents(file)), answer == QMessageBox::Yes ? QString("PDF") : QString("unknown"));
    }
}

void TestChartExport::leaves_the_calculator_usable_while_open() {
    OpenChart chart;
    QVERIFY(chart.ok);
    QFileDialog* dialog = chart.press_save();
    QVERIFY(dialog);
    // Window modality blocks the dialog's parent window and the windows above it in the parent
    // chain. An application-modal dialog would block the calculator as well.
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->parentWidget(), chart.window);

    // Keys through the window system, which drops those of a blocked window.
    QVERIFY(chart.f.activate());
    QLineEdit* celsius = chart.f.edit("Temp_C_UIEdit");
    QTest::mouseClick(celsius, Qt::LeftButton, {}, QPoint(5, celsius->height() / 2));
    QCOMPARE(chart.f.focused(), QString("Temp_C_UIEdit"));
    QWindow* calculator = chart.f.window->windowHandle();
    QTest::keyClick(calculator, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(calculator, '2');
    QTest::keyClick(calculator, '0');
    QTest::keyClick(calculator, Qt::Key_Tab);
    // 20 °C is 293 K and 20 * 9 / 5 + 32 = 68 °F. With the albedo left at 30 %, σT⁴ = P(1 − A/100)
    // gives 417.88 / 0.7 = 596.97 W/m², taking σ as 5.67e-8. So the keys were not merely accepted:
    // the whole calculation ran while the dialog was open.
    QCOMPARE(chart.f.shown(), (QStringList{"293.00", "20.00", "68.00", "30.00", "596.97"}));
    QVERIFY(dialog->isVisible());

    // The chart window is blocked: its Ctrl+S opens no second dialog.
    QTest::keyClick(chart.window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(chart.window->findChildren<QFileDialog*>().size(), 1);
    dialog->reject();
}

void TestChartExport::closing_the_calculator_with_the_dialog_open_writes_nothing() {
    OpenChart chart;
    QVERIFY(chart.ok);
    QTemporaryDir folder;
    QFileDialog* dialog = chart.press_save();
    QVERIFY(dialog);
    dialog->setDirectory(folder.path());
    QVERIFY(chart.f.activate());
    // Runs as soon as exec() below starts the event loop, so the window closes from inside the
    // loop as it does when a user closes it.
    QTimer::singleShot(0, chart.f.window.get(), [&chart] { chart.f.window->close(); });
    // Should closing the calculator not end the loop, this ends it after five seconds with code 1.
    // The comparison below then fails and the test does not hang.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    chart.f.window.reset(); // as the program ends: the chart and its dialog go with the calculator
    QVERIFY(chart_window() == nullptr);
    QCOMPARE(entries(folder.path()), QStringList{});
}

// Written out because QTEST_MAIN creates the application at once and leaves no place for the step
// that has to come before it. The test object is declared after the application and is therefore
// destroyed before it.
int main(int argc, char** argv) {
    small_file_systems = caldrix::testing::make_small_file_systems(); // before any thread starts
    QApplication application(argc, argv);
    TestChartExport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chart_export.moc"
