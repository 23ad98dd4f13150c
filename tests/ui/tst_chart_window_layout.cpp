// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window as a reader sees it, through the real windows: in every
// state no text overlaps another, leaves its chart or is cut short; the
// ticks run in round steps; nothing of an earlier state stays on screen;
// colours keep their contrast in the light and the dark look; the window
// fits the screen, closes by key and is a window to a screen reader; its
// data and pictures reach the clipboard.
#include "chart_opener.h"
#include "chart_window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <cmath>

using caldrix::testing::chart_window;
using caldrix::testing::DrawnChart;
using caldrix::testing::MainWindowFixture;

namespace {

// Drives the calculator through MainWindowFixture, opens the chart with Ctrl+G and measures what
// was drawn. DrawnChart hands the tests the curve, marker and axes of a named view, while the
// helpers collect the scene's texts, parse tick labels back into numbers and compute colour
// contrast. Where steps are run, run_steps changes the calculator and the checks wait until the
// chart has been laid out again. The chart window, the application's palette and the clipboard
// outlive a single test, so cleanup resets all three. Keys go to the active window, so a test
// activates the calculator or the chart before typing into it.
const char* const VIEWS[] = {"AlbedoChartView", "PowerChartView"};

// A copy of what one text item showed, so the checks can compare texts pairwise without going back
// to the scene.
struct PlacedText {
    QString text;
    // In scene coordinates, so the rectangles of items with different parents can be compared
    // directly.
    QRectF rect;
    QFont font;
};

// Every text the chart shows, where it stands in the chart.
QList<PlacedText> texts_of(const DrawnChart& chart) {
    QList<PlacedText> texts;
    // items() returns the whole scene, nested items included, so titles, tick labels and legend
    // texts are found without naming them. Hidden and blank texts are skipped because they cannot
    // overlap anything a reader sees.
    for (QGraphicsItem* item : chart.view->scene()->items()) {
        const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().trimmed().isEmpty()) continue;
        texts.append({text->toPlainText(), text->sceneBoundingRect(), text->font()});
    }
    return texts;
}

// The first character of `text` that no font, fallbacks included, can draw
// (a missing font package draws "σT⁴" as "σT"); an empty string where
// every one has its glyph.
QString undrawable_character(const PlacedText& text) {
    const QFontMetricsF metrics(text.font);
    // Going by UCS-4 code points keeps a character outside the 16-bit range whole instead of
    // testing its two surrogates. A newline only separates lines and has no glyph to look for.
    for (const char32_t c : text.text.toUcs4()) {
        if (c != U'\n' && !metrics.inFontUcs4(c)) return QString::fromUcs4(&c, 1);
    }
    return {};
}

// A tick text read back as a number: "−1.5 × 10⁹", "2,5", or "10⁻³" (a
// decade, read as its exponent with *decade set).
double tick_value(QString text, bool* decade) {
    // The position of a character in this string is the digit it stands for, so the order must
    // stay 0 to 9.
    static const QString SUPERSCRIPTS = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString plain;
    bool in_exponent = false;
    for (const QChar c : text.replace(QChar(0x2212), '-').replace(',', '.')) {
        // The first superscript character, minus or digit, opens the exponent with a single "e";
        // later ones only add to it. "10⁻³" becomes "10e-3", and "−1.5 × 10⁹" becomes "-1.5 ×
        // 10e9".
        if (c == QChar(0x207b)) {
            plain += in_exponent ? QStringLiteral("-") : QStringLiteral("e-");
            in_exponent = true;
        } else if (const qsizetype digit = SUPERSCRIPTS.indexOf(c); digit >= 0) {
            if (!in_exponent) plain += 'e';
            in_exponent = true;
            plain += QString::number(digit);
        } else {
            plain += c;
        }
    }
    // Leaves ordinary scientific notation: "-1.5 × 10e9" becomes "-1.5e9". A bare decade has no
    // multiplication sign, so it keeps its "10e" and is recognised by it.
    plain.remove(QStringLiteral(" × 10"));
    *decade = plain.startsWith(QLatin1String("10e"));
    // Skips "10e" and returns the exponent alone, so "10⁻³" gives -3, which is the position a
    // logarithmic axis uses for that tick.
    if (*decade) return plain.mid(3).toDouble();
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // NaN marks a label that is not a number, so the caller can tell it from a real 0.
    return ok ? value : qQNaN();
}

// The ticks of one axis: 4 to 8, at their own values, 1, 2, 2.5 or 5 times
// a power of ten apart (1, 2 or 5 times a power of ten decades).
void check_ticks(QCategoryAxis* axis) {
    const QStringList labels = axis->categoriesLabels();
    // A failed check returns from this helper only; QtTest records the failure, but the calling
    // test goes on. The count also guarantees that values[0] and values[1] exist below.
    QVERIFY2(labels.size() >= 4 && labels.size() <= 8, qPrintable(labels.join(" | ")));
    QList<double> values;
    bool decade = false;
    for (const QString& label : labels) {
        // Each label overwrites decade, so the last one decides which steps are allowed further
        // down.
        values.append(tick_value(label, &decade));
        QVERIFY2(!std::isnan(values.back()), qPrintable(label));
        // The label must state the place where the axis really puts it. The tolerance is relative
        // for large values and an absolute 1e-9 for values below 1.
        QVERIFY2(qAbs(axis->endValue(label) - values.back()) <= 1e-9 * qMax(1.0, qAbs(values.back())),
                 qPrintable(label));
    }
    const double step = values[1] - values[0];
    // Splits the step into a power of ten and a mantissa: 250 gives magnitude 100 and mantissa
    // 2.5. The 1e-9 keeps a step such as 1000 from dropping to the magnitude below, with mantissa
    // 10, if its logarithm comes out just under 3. Ticks that do not ascend give NaN here, which
    // matches no allowed mantissa and fails.
    const double magnitude = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / magnitude;
    const QList<double> allowed = decade ? QList<double>{1, 2, 5} : QList<double>{1, 2, 2.5, 5};
    QVERIFY2(std::any_of(allowed.begin(), allowed.end(), [&](double m) { return qAbs(mantissa - m) < 1e-9; }),
             qPrintable(labels.join(" | ")));
    // The first gap was checked for roundness; this makes every other gap equal to it.
    for (qsizetype i = 1; i < values.size(); ++i)
        QVERIFY2(qAbs(values[i] - values[i - 1] - step) <= 1e-9 * qMax(1.0, qAbs(values[i])),
                 qPrintable(labels.join(" | ")));
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by how
// bright the eye finds it. Black gives 0 and white gives 1.
double luminance(const QColor& color) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// The WCAG contrast ratio, the same whichever colour comes first. It runs from 1 for equal
// luminance to 21 for black on white, (1 + 0.05) / (0 + 0.05).
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Ctrl+G, then the chart window made the active one; null if it did not become so.
QWidget* open_active_chart(const MainWindowFixture& f) {
    f.key(Qt::Key_G, Qt::ControlModifier);
    QWidget* window = chart_window();
    window->activateWindow();
    // Callers set the focus and send keys next, and a widget holds the focus only while its window
    // is active.
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// Reads the pixels back from the screen. QWidget::grab() would paint the widget afresh and so hide
// anything left over from an earlier state. The fixed format lets two grabs be compared pixel by
// pixel.
QImage on_screen(QWidget* window) {
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// QtTest runs the private slots in the order declared and feeds each function from the slot of the
// same name ending in _data, once per row. Each test builds its own calculator, so no typed values
// carry over.
class TestChartWindowLayout : public QObject {
    Q_OBJECT

  private slots:
    // Runs once, before any test presses Ctrl+G, because the chart is opened from this module.
    void initTestCase() { ChartOpener::set_module_file(QStringLiteral(CALDRIX_CHART_MODULE_FILE)); }
    // Runs after every test and every data row, failed ones included. Deleting a null chart window
    // is harmless, a default QPalette drops the test palette, and an empty clipboard keeps one
    // test's copy from satisfying the next.
    void cleanup() {
        delete chart_window();
        QApplication::setPalette(QPalette());
        QApplication::clipboard()->clear();
    }

    void every_state_is_readable_data();
    void every_state_is_readable();
    void nothing_stale_after_a_redraw();
    void colours_keep_their_contrast_data();
    void colours_keep_their_contrast();
    void fits_the_screen_and_closes_by_key_data();
    void fits_the_screen_and_closes_by_key();
    void a_window_for_screen_readers();
    void data_tab_copies_the_table();
    void chart_copies_its_picture();
    void axis_lines_are_sharp();
};

void TestChartWindowLayout::every_state_is_readable_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("start") << QStringList{};
    QTest::newRow("TOA preset") << QStringList{"click TOA_UIButton"};
    QTest::newRow("TOA/4 preset") << QStringList{"click TOA_over_4_UIButton"};
    QTest::newRow("Earth-like: TOA/4, albedo 30")
        << QStringList{"click TOA_over_4_UIButton", "type Albedo_UIEdit 30"};
    // The two ends of the albedo range. At 100 no power is absorbed, so the balance is 0 K at
    // every power and the power chart has a flat curve to scale.
    QTest::newRow("albedo 0") << QStringList{"type Albedo_UIEdit 0"};
    QTest::newRow("albedo 100") << QStringList{"type Albedo_UIEdit 100"};
    // 400 K radiates 5.67e-8 × 400⁴ ≈ 1451.5 W/m². Divided by 340.25 W/m² that is 4.266, and (1 −
    // 4.266) × 100 ≈ −326.6, far outside 0 to 100.
    QTest::newRow("albedo -326.6 computed from 400 K") << QStringList{
        "click TOA_over_4_UIButton", "click Compute_TA_UIRadioButton", "type Temp_K_UIEdit 400"};
    // The four powers from 1e-30 to 1e30 stretch the tick labels and the choice of scale, where
    // long numbers and exponents are likeliest to collide.
    QTest::newRow("power 1e-30") << QStringList{"type Power_UIEdit 1e-30"};
    QTest::newRow("power 1e-3") << QStringList{"type Power_UIEdit 1e-3"};
    QTest::newRow("power 1e6") << QStringList{"type Power_UIEdit 1e6"};
    QTest::newRow("power 1e30") << QStringList{"type Power_UIEdit 1e30"};
    // -300 + 273 = -27 K, a temperature no balance can give, so the note has to find room beside
    // the plot as well.
    QTest::newRow("-300 °C") << QStringList{"type Temp_C_UIEdit -300"};
    QTest::newRow("power 0 keeps the old albedo")
        << QStringList{"click Compute_PA_UIRadioButton", "type Power_UIEdit 0"};
    // 5.67e-8 × (2e-9)⁴ ≈ 9.1e-43, below the smallest normal float of about 1.2e-38 yet not zero,
    // so the axis has to cope with a subnormal value.
    QTest::newRow("albedo 0, 2e-9 K, subnormal power computed")
        << QStringList{"type Albedo_UIEdit 0", "click Compute_TP_UIRadioButton", "type Temp_K_UIEdit 2e-9"};
}

void TestChartWindowLayout::every_state_is_readable() {
    QFETCH(QStringList, steps);
    MainWindowFixture f;
    QVERIFY(f.ok);
    // Opened before the steps, so the layout checked is one the chart reached by redrawing, not
    // its first.
    f.key(Qt::Key_G, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowExposed(chart_window()));
    QVERIFY(f.activate());
    caldrix::testing::run_steps(f, steps);
    // Had the chart taken the activation on the way, the keys would have gone to it and the checks
    // below would describe the wrong state.
    QCOMPARE(QApplication::activeWindow(), f.window.get()); // the steps ran in the calculator
    chart_window()->resize(1000, 600);                      // its size on a desktop's screen
    QTest::qWait(20);   // as a reader sees it: after the window has laid it out
    double plotted = 0; // the plot areas' share of the window
    bool noted = false;
    for (const char* name : VIEWS) {
        const DrawnChart chart(name);
        plotted += chart.chart->plotArea().width() * chart.chart->plotArea().height();
        noted = noted || !chart.text("LegendNote").isEmpty();
        // The texts' scene rectangles are compared with the viewport's size, taking the scene's
        // origin as the viewport's top left corner.
        const QRectF area(QPointF(0, 0), chart.view->viewport()->size());
        const QList<PlacedText> texts = texts_of(chart);
        // Keeps the loops below from passing on a chart that shows next to nothing.
        QVERIFY(texts.size() >= 10);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const PlacedText& text = texts[i];
            const QString where = QStringLiteral("%1: \"%2\"").arg(QLatin1String(name), text.text);
            QVERIFY2(area.contains(text.rect), qPrintable(where + " leaves the chart"));
            // An ellipsis, as one character or as three dots, is how a label too long for its
            // place is shortened.
            QVERIFY2(!text.text.contains(QChar(0x2026)) && !text.text.contains(QLatin1String("...")),
                     qPrintable(where + " is cut short"));
            const QString missing = undrawable_character(text);
            QVERIFY2(missing.isEmpty(), qPrintable(where + " has no glyph for " + missing));
            // Starting at i + 1 checks each pair once and never a text against itself.
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                const QRectF common = text.rect.intersected(texts[j].rect);
                // Rectangles may touch or share a sliver below one square pixel, which rounding
                // can produce.
                QVERIFY2(common.width() * common.height() < 1,
                         qPrintable(where + QStringLiteral(" overlaps \"%1\"").arg(texts[j].text)));
            }
        }
        QVERIFY2(area.contains(chart.marker->sceneBoundingRect()), "the marker leaves the chart");
        check_ticks(chart.across);
        check_ticks(chart.kelvin);
        // A logarithmic kelvin axis has no Celsius axis beside it, so a hidden one has no ticks to
        // judge.
        if (chart.celsius->isVisible()) check_ticks(chart.celsius);
    }
    // In a window of 1000 by 600 the two plots together need 330000 square pixels, or 300000 when
    // either chart carries a note.
    const double share = plotted / (chart_window()->width() * chart_window()->height());
    // The plots take most of the window; a state out of balance gives some
    // of it to the note that says why.
    QVERIFY2(share >= (noted ? 0.5 : 0.55), qPrintable(QString::number(share)));
}

// What the screen shows after many redraws is what a chart opened fresh
// in the same state shows.
void TestChartWindowLayout::nothing_stale_after_a_redraw() {
    // Passes through albedo 100 and power 1e30, which change the curve and the scale a good deal,
    // before ending at an ordinary power. Leftovers of those states would stand out in the final
    // picture.
    const QStringList steps{"click TOA_over_4_UIButton",      "type Power_UIEdit 1000",
                            "type Albedo_UIEdit 100",         "click Compute_TA_UIRadioButton",
                            "type Temp_K_UIEdit 400",         "type Power_UIEdit 1e30",
                            "click Compute_PT_UIRadioButton", "type Power_UIEdit 340.25"};
    QImage redrawn;
    // The pass with the chart open throughout comes first and fills redrawn; the second runs the
    // same steps with no chart and opens it only at the end. Both finish in the same stored state,
    // so the pictures must match.
    for (const bool opened_first : {true, false}) {
        MainWindowFixture f;
        QVERIFY(f.ok);
        if (opened_first) f.key(Qt::Key_G, Qt::ControlModifier);
        QVERIFY(f.activate());
        caldrix::testing::run_steps(f, steps);
        if (!opened_first) f.key(Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowExposed(chart_window()));
        // Whichever window was active last, no chart shows the focus mark.
        if (QWidget* focused = chart_window()->focusWidget()) focused->clearFocus();
        // Gives the pending layout and painting time to reach the screen before it is grabbed.
        QTest::qWait(50);
        const QImage shown = on_screen(chart_window());
        if (shown.isNull() || shown.size().isEmpty()) QSKIP("this platform cannot show what is on screen");
        if (opened_first) {
            redrawn = shown;
        } else {
            // Comparing sizes first tells a different window size apart from stale pixels.
            QCOMPARE(redrawn.size(), shown.size());
            QVERIFY2(redrawn == shown, "a piece of an earlier state stays on screen");
        }
    }
}

void TestChartWindowLayout::colours_keep_their_contrast_data() {
    QTest::addColumn<QColor>("window");
    QTest::addColumn<bool>("dark");
    // Lightness 0xef / 255 ≈ 0.94 here and 0x30 / 255 ≈ 0.19 below, well to either side of the 0.5
    // at which the test calls a background dark.
    QTest::newRow("light palette") << QColor(0xef, 0xef, 0xef) << false;
    QTest::newRow("dark palette") << QColor(0x30, 0x30, 0x30) << true;
}

void TestChartWindowLayout::colours_keep_their_contrast() {
    QFETCH(QColor, window);
    QFETCH(bool, dark);
    // Only the Window role changes; the others stay as the application had them. The palette is
    // set before the windows are built, so they start out with it.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    QApplication::setPalette(palette);
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.key(Qt::Key_G, Qt::ControlModifier);
    for (const char* name : VIEWS) {
        const DrawnChart chart(name);
        const QColor background = chart.chart->backgroundBrush().color();
        QCOMPARE(background.lightnessF() < 0.5, dark);
        const QColor curve = chart.curve->pen().color();
        const QColor marker = chart.marker->pen().color();
        // 3 is the WCAG minimum for graphics and 4.5 the one for normal text. The marker often
        // stands on the curve, so those two must also differ from each other.
        QVERIFY(contrast(curve, background) >= 3);
        QVERIFY(contrast(marker, background) >= 3);
        QVERIFY(contrast(marker, curve) >= 3);
        QVERIFY(contrast(chart.across->labelsBrush().color(), background) >= 4.5);
    }
}

void TestChartWindowLayout::fits_the_screen_and_closes_by_key_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void TestChartWindowLayout::fits_the_screen_and_closes_by_key() {
    QFETCH(QKeySequence, keys);
    MainWindowFixture f;
    QVERIFY(f.ok);
    f.key(Qt::Key_G, Qt::ControlModifier);
    QWidget* chart = chart_window();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    // The available geometry leaves out space the desktop reserves, such as a taskbar, so the
    // whole window can be seen.
    const QRect available = chart->screen()->availableGeometry();
    QVERIFY2(chart->width() <= available.width() && chart->height() <= available.height(),
             qPrintable(QStringLiteral("%1x%2").arg(chart->width()).arg(chart->height())));
    QVERIFY(chart->minimumWidth() < chart->maximumWidth()); // resizable
    for (QWidget* control : chart->findChildren<QWidget*>()) {
        // Widgets on the tab that is not current are hidden and may not have been laid out yet.
        if (!control->isVisible()) continue;
        // A control's own position is relative to its parent; mapTo() puts nested ones into the
        // window's coordinates.
        const QRect in_window(control->mapTo(chart, QPoint(0, 0)), control->size());
        QVERIFY2(chart->rect().contains(in_window), qPrintable(control->objectName()));
    }
    chart->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    QTest::keySequence(chart, keys);
    // The pointer is read after the keys, so this counts on closing to hide the window and not
    // destroy it at once.
    QVERIFY(!chart->isVisible());
}

void TestChartWindowLayout::a_window_for_screen_readers() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QWidget* window = open_active_chart(f);
    QVERIFY(window);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Window);
    for (const char* name : VIEWS) {
        const DrawnChart chart(name);
        QList<QWidget*> focusable = chart.view->findChildren<QWidget*>();
        focusable.prepend(chart.view);
        for (QWidget* widget : focusable) {
            // A widget with a focus proxy passes the focus on, so it is never announced itself and
            // needs no name.
            if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy()) continue;
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->metaObject()->className()));
        }
        // A chart to a screen reader, named by its title, described by its
        // axes and the stored state.
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(chart.view);
        QVERIFY(picture);
        QCOMPARE(picture->role(), QAccessible::Chart);
        QVERIFY(picture->state().focusable);
        QVERIFY2(picture->text(QAccessible::Name).startsWith(QLatin1String("Temperature against ")),
                 qPrintable(picture->text(QAccessible::Name)));
        const QString description = picture->text(QAccessible::Description);
        for (const char* part : {"Temperature (K) up", " across", "stored: "})
            QVERIFY2(description.contains(QLatin1String(part)), qPrintable(description));
        // The focus mark: the focused chart looks different.
        chart.view->clearFocus();
        // The focus is cleared first because the view may already hold it. Nothing else changes
        // between the two grabs, so any difference is the focus mark.
        const QImage unfocused = chart.view->grab().toImage();
        chart.view->setFocus(Qt::TabFocusReason);
        QVERIFY(chart.view->hasFocus());
        QVERIFY(chart.view->grab().toImage() != unfocused);
    }
}

void TestChartWindowLayout::data_tab_copies_the_table() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QWidget* window = open_active_chart(f);
    QVERIFY(window);
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("ChartTabs"));
    QCOMPARE(tabs->tabText(1).remove('&'), QString("Data"));
    QTest::keyClick(window, Qt::Key_D, Qt::AltModifier); // the tab's mnemonic
    QCOMPARE(tabs->currentIndex(), 1);
    auto* table = window->findChild<QTableView*>(QStringLiteral("PowerDataTable"));
    QVERIFY(table->isVisible() && table->focusPolicy() != Qt::NoFocus && !table->accessibleName().isEmpty());
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    // Skipping empty parts allows the copied text to end with a newline without counting an extra
    // row.
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    const QAbstractItemModel* model = table->model();
    QCOMPARE(lines.size(), model->rowCount() + 1);
    QCOMPARE(lines[0], QString("Power (W/m²)\tTemperature (K)\tTemperature (°C)"));
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStringList fields = lines[row + 1].split('\t');
        QCOMPARE(fields.size(), 3);
        // Kelvin and the abscissa are compared with the model's numbers; of the Celsius column
        // only its presence is checked.
        for (int column = 0; column < 2; ++column) {
            // The text may use a decimal comma, which toFloat() does not read. QCOMPARE compares
            // floats with a small tolerance, so rounding in the last digits does not fail.
            QCOMPARE(QString(fields[column]).replace(',', '.').toFloat(),
                     model->index(row, column).data(Qt::UserRole).toFloat());
        }
    }
}

// Each chart is reached by Tab and by a click, and Ctrl+C copies it.
void TestChartWindowLayout::chart_copies_its_picture() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QWidget* window = open_active_chart(f);
    QVERIFY(window);
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("ChartTabs"));
    // Starts the walk at a known place in the tab order.
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    const auto tab_to = [](QWidget* target) {
        // The limit of 8 presses makes a chart that Tab cannot reach fail the test instead of
        // looping for ever.
        for (int press = 0; press < 8 && QApplication::focusWidget() != target; ++press)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    };
    const DrawnChart albedo("AlbedoChartView");
    const DrawnChart power("PowerChartView");
    QVERIFY(tab_to(albedo.view));
    // The viewport covers the view and receives its mouse events, yet the focus has to land on the
    // view.
    QTest::mouseClick(power.view->viewport(), Qt::LeftButton, {}, power.view->viewport()->rect().center());
    QVERIFY(power.view->hasFocus());

    for (const DrawnChart* chart : {&albedo, &power}) {
        chart->view->setFocus(Qt::MouseFocusReason);
        // Without this, the first chart's picture could pass for a copy of the second.
        QApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QImage picture = QApplication::clipboard()->image();
        // The picture is in device pixels: a view of 500 by 300 at a ratio of 2 must copy as 1000
        // by 600.
        QCOMPARE(picture.size(), chart->view->size() * chart->view->devicePixelRatio());
        // The picture, not the focus mark: its corner is the chart's background.
        QCOMPARE(picture.pixelColor(1, 1), chart->chart->backgroundBrush().color());
    }
}

// The axis lines fall on whole pixels: each is one column or row of the
// designed colour, not smeared over two.
void TestChartWindowLayout::axis_lines_are_sharp() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QWidget* window = open_active_chart(f);
    QVERIFY(window);
    for (const char* name : VIEWS) {
        const DrawnChart chart(name);
        chart.view->clearFocus();
        const QImage image = chart.view->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        // The plot area is in the chart's own coordinates and goes through the scene to the
        // view's, which the grabbed image uses before scaling by its pixel ratio.
        const QRectF plot =
            chart.view->mapFromScene(chart.chart->mapToScene(chart.chart->plotArea())).boundingRect();
        // No palette is set in this test, so it counts on the application's own being a light one.
        const QColor line(0x59, 0x59, 0x59); // the light look's axis line
        // Looks at seven pixels across the expected line, since rounding can shift it a little,
        // and returns an empty string once one has exactly the line's colour. A line spread over
        // two columns is blended with the background, on white for instance to about 0xac, and
        // never matches. The colours seen are then returned for the failure message.
        const auto sharp = [&](QPoint from, QPoint step) {
            QStringList seen;
            for (int i = -3; i <= 3; ++i) {
                const QColor pixel = image.pixelColor(from + i * step);
                seen << pixel.name();
                if (pixel == line) return QString();
            }
            return seen.join(' ');
        };
        const int middle_x = qRound(plot.center().x() * ratio);
        const int middle_y = qRound(plot.center().y() * ratio);
        // Steps sideways across the vertical axis at half its height; the bottom axis below is
        // crossed downwards at half its width.
        const QString left = sharp(QPoint(qRound(plot.left() * ratio), middle_y), QPoint(1, 0));
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1, left axis: %2").arg(name, left)));
        const QString bottom = sharp(QPoint(middle_x, qRound(plot.bottom() * ratio)), QPoint(0, 1));
        QVERIFY2(bottom.isEmpty(), qPrintable(QStringLiteral("%1, bottom axis: %2").arg(name, bottom)));
    }
}

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp file and
// not in a header.
QTEST_MAIN(TestChartWindowLayout)
#include "tst_chart_window_layout.moc"
