// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A long random session through the real window: random texts (numbers of
// every form, huge and tiny exponents, garbage) committed into random boxes
// by random means under random selections. After every step each box must
// show its stored quantity. It guards the window's wiring and the absence of
// crashes (and sanitizer reports); the arithmetic has its own tables.
#include "main_window_fixture.h"
#include "number_text.h"

#include <QRandomGenerator>

using caldrix::testing::BOX_NAMES;
using caldrix::testing::MainWindowFixture;

namespace {

const char* const kRadios[] = {"Compute_PA_UIRadioButton", "Compute_PT_UIRadioButton",
                               "Compute_AP_UIRadioButton", "Compute_AT_UIRadioButton",
                               "Compute_TP_UIRadioButton", "Compute_TA_UIRadioButton"};
const char* const kButtons[] = {"Dummy_Compute_UIButton", "TOA_UIButton", "TOA_over_4_UIButton"};

class TextMaker {
  public:
    explicit TextMaker(quint32 seed) : random_(seed) {}

    int below(int n) { return static_cast<int>(random_.bounded(n)); }

    QString digits(int max_count) {
        QString text;
        for (int i = below(max_count + 1); i > 0; --i) text += QChar('0' + below(10));
        return text;
    }

    QString number() {
        QString text = QString(" ").repeated(below(3));
        if (below(3) == 0) text += below(2) ? "-" : "+";
        text += digits(below(4) == 0 ? 30 : 6);
        if (below(2)) text += "." + digits(8);
        if (below(3) == 0) {
            text += below(2) ? "e" : "E";
            if (below(2)) text += below(2) ? "-" : "+";
            // Exponents up to five digits: tiny, huge, and beyond the readable 4999.
            text += QString::number(random_.bounded(below(2) ? 60 : 100000));
        }
        return text + QString(" ").repeated(below(3));
    }

    QString garbage() {
        static const QString alphabet = "0123456789.,+-eE abcxyz%$#()/\u00B0";
        QString text;
        for (int i = below(12); i > 0; --i) text += alphabet[below(static_cast<int>(alphabet.size()))];
        return text;
    }

    QString text() { return below(4) == 0 ? garbage() : number(); }

  private:
    QRandomGenerator random_;
};

} // namespace

class TestRandomSession : public QObject {
    Q_OBJECT

  private slots:
    void every_box_shows_its_stored_value();
};

void TestRandomSession::every_box_shows_its_stored_value() {
    // CALDRIX_SEED and CALDRIX_STEPS replay or lengthen a session.
    const quint32 seed =
        qEnvironmentVariableIsSet("CALDRIX_SEED") ? qgetenv("CALDRIX_SEED").toUInt() : 20261215U;
    const int steps =
        qEnvironmentVariableIsSet("CALDRIX_STEPS") ? qEnvironmentVariableIntValue("CALDRIX_STEPS") : 3000;
    qInfo("seed %u, %d steps", seed, steps);
    TextMaker make(seed);
    MainWindowFixture f;
    QVERIFY(f.ok);

    int checked = 0;
    for (int step = 0; step < steps; ++step) {
        const char* box = BOX_NAMES[make.below(5)];
        const QString text = make.text();
        if (make.below(5) == 0) f.click(kRadios[make.below(6)]);
        f.click_and_type(box, text);
        bool committed = true;
        switch (make.below(6)) {
        case 0:
            f.key(Qt::Key_Tab);
            break;
        case 1:
            f.key(Qt::Key_Backtab);
            break;
        case 2:
            f.key(Qt::Key_Return);
            break;
        case 3: {
            const char* other = BOX_NAMES[make.below(5)];
            committed = other != box; // a click into the same box moves no focus
            f.click(other);
            break;
        }
        case 4:
            f.click(kButtons[make.below(3)]);
            break;
        default:
            f.click(kRadios[make.below(6)]);
            break;
        }
        if (!committed) continue;
        ++checked;

        const caldrix::Quantities& v = f.window->values();
        QStringList stored;
        for (float value : {v.Temp_K, v.Temp_C, v.Temp_F, v.Albedo, v.Power})
            stored << QString::fromStdString(caldrix::format_number(value, f.window->separator()));
        QVERIFY2(f.shown() == stored,
                 qPrintable(QString("step %1: \"%2\" into %3: shows %4, stores %5")
                                .arg(step)
                                .arg(text, box, f.shown().join(" | "), stored.join(" | "))));
    }
    qInfo("%d commits checked", checked);
}

QTEST_MAIN(TestRandomSession)
#include "tst_random_session.moc"
