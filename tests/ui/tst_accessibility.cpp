// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears about the controls of both windows, read
// through Qt's accessibility interfaces as an assistive technology reads
// them: every edit box, button and radio button has a name and a description
// of its own, and the radio buttons, which have no captions, say their row
// and column. The windows say what they are, the link labels are links that
// open their page, and the About dialog says that it is modal.
#include "AboutBox_Form.h"
#include "main_window_fixture.h"
#include "qvExtras_2.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QSet>
#include <QTimer>
#include <QUrl>

using caldrix::testing::MainWindowFixture;
using caldrix::testing::UrlCatcher;
using namespace Qt::Literals::StringLiterals;

namespace {

// The controls a screen reader user works with: boxes and every kind of button.
QList<QWidget*> controls(const QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget)) found << widget;
    }
    return found;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

  private slots:
    void name_and_description_data();
    void name_and_description();
    void about_dialog_ok_button();
    void every_control_has_its_own_name_and_a_description_data();
    void every_control_has_its_own_name_and_a_description();
    void windows_say_what_they_are();
    void about_dialog_is_modal_while_it_runs();
    void link_default_action_opens_the_page_data();
    void link_default_action_opens_the_page();
};

void TestAccessibility::name_and_description_data() {
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const auto row = [](const QString& object, QAccessible::Role role, const QString& name,
                        const QString& description) {
        QTest::newRow(qPrintable(object)) << role << name << description;
    };

    const QString commit = QStringLiteral(" Leaving the box or pressing Enter");
    const QString temperature =
        commit + " converts it to the other scales and computes the quantity chosen in the Temperature row.";
    row("Power_UIEdit", QAccessible::EditableText, u"Power, W/m²"_s,
        "Incoming power per square metre." + commit + " computes the quantity chosen in the Power row.");
    row("Albedo_UIEdit", QAccessible::EditableText, "Albedo, %",
        "Share of the incoming power that is reflected, in percent." + commit +
            " computes the quantity chosen in the Albedo row.");
    row("Temp_K_UIEdit", QAccessible::EditableText, "Temperature, K",
        "Equilibrium temperature in kelvin." + temperature);
    row("Temp_C_UIEdit", QAccessible::EditableText, u"Temperature, °C"_s,
        "Equilibrium temperature in degrees Celsius." + temperature);
    row("Temp_F_UIEdit", QAccessible::EditableText, u"Temperature, °F"_s,
        "Equilibrium temperature in degrees Fahrenheit." + temperature);

    row("TOA_UIButton", QAccessible::Button, u"TOA = 1,361 W/m²"_s,
        u"Sets the power to 1361 W/m², the solar power at the top of the atmosphere, and computes from it "
        u"as the Power row chooses."_s);
    row("TOA_over_4_UIButton", QAccessible::Button, u"TOA / 4 = 340.25 W/m²"_s,
        u"Sets the power to 340.25 W/m², a quarter of the power at the top of the atmosphere: the average "
        u"over a rotating sphere. Computes from it as the Power row chooses."_s);
    row("Dummy_Compute_UIButton", QAccessible::Button, "Compute",
        "Takes over the value of the box being edited and computes, as leaving the box does.");

    // Rows name the quantity changed, columns the one computed; the diagonal
    // is disabled.
    const QStringList quantities{"power", "albedo", "temperature"};
    for (const QString& changed : quantities) {
        for (const QString& computed : quantities) {
            row(QStringLiteral("Compute_%1%2_UIRadioButton").arg(changed[0].toUpper(), computed[0].toUpper()),
                QAccessible::RadioButton, QStringLiteral("Change %1, compute %2").arg(changed, computed),
                changed == computed ? QStringLiteral("Not available: the quantity that changed is never the "
                                                     "one computed.")
                                    : QStringLiteral("When %1 changes, compute %2").arg(changed, computed));
        }
    }

    // The link labels: their text, and the hint the pointer shows.
    const QString hint = QStringLiteral("Open web page with this data");
    row("TOA_UILabel", QAccessible::Link, "Power from the sun at the Top of Atmosphere (TOA)", hint);
    row("Label23", QAccessible::Link, "= 1,361 W/m2 +/- 4.2 W/m2 (2 sigma)", hint);
    // The frame of the matrix, and its rows of radio buttons, after the
    // quantity changed.
    row("Panel1", QAccessible::Border, "Change and compute", "");
    row("Panel2", QAccessible::Border, "Change power", "");
    row("Panel3", QAccessible::Border, "Change albedo", "");
    row("Panel4", QAccessible::Border, "Change temperature", "");
}

void TestAccessibility::name_and_description() {
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    MainWindowFixture f;
    QVERIFY(f.ok);
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(f.find(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->role(), role);
    QCOMPARE(control->text(QAccessible::Name), name);
    QCOMPARE(control->text(QAccessible::Description), description);
}

void TestAccessibility::about_dialog_ok_button() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QAccessibleInterface* ok =
        QAccessible::queryAccessibleInterface(f.window->about_box()->findChild<QWidget*>("OKButton"));
    QVERIFY(ok);
    QCOMPARE(ok->role(), QAccessible::Button);
    QCOMPARE(ok->text(QAccessible::Name), QString("OK"));
    QCOMPARE(ok->text(QAccessible::Description), QString("Closes the About dialog"));
}

void TestAccessibility::every_control_has_its_own_name_and_a_description_data() {
    QTest::addColumn<bool>("dialog");
    QTest::newRow("main window") << false;
    QTest::newRow("About dialog") << true;
}

// Also catches a control added later without a name, or a name copied from
// another control of the same window, which a screen reader user could not
// tell apart.
void TestAccessibility::every_control_has_its_own_name_and_a_description() {
    QFETCH(bool, dialog);
    MainWindowFixture f;
    QVERIFY(f.ok);
    QSet<QString> names;
    const QList<QWidget*> all =
        controls(dialog ? static_cast<QWidget*>(f.window->about_box()) : f.window.get());
    QVERIFY(!all.isEmpty());
    for (QWidget* widget : all) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(control, qPrintable(widget->objectName()));
        const QString name = control->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(widget->objectName()));
        QVERIFY2(!control->text(QAccessible::Description).trimmed().isEmpty(),
                 qPrintable(widget->objectName()));
        QVERIFY2(!names.contains(name), qPrintable(widget->objectName() + ": " + name));
        names << name;
    }
}

void TestAccessibility::windows_say_what_they_are() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f.window.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Convert temperatures and computer power"));
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(f.window->about_box());
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QString("About"));
    QAccessibleInterface* image =
        QAccessible::queryAccessibleInterface(f.window->about_box()->findChild<QLabel*>("ProgramIcon"));
    QVERIFY(image);
    QCOMPARE(image->text(QAccessible::Name), QString("Caldrix program icon"));
}

void TestAccessibility::about_dialog_is_modal_while_it_runs() {
    MainWindowFixture f;
    QVERIFY(f.ok);
    TAboutBox* dialog = f.window->about_box();
    QAccessibleInterface* about = QAccessible::queryAccessibleInterface(dialog);
    QVERIFY(!about->state().modal);
    bool modal_while_shown = false;
    QTimer::singleShot(0, dialog, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        modal_while_shown = about->state().modal;
        dialog->accept();
    });
    QTimer::singleShot(3000, dialog, [dialog] { dialog->done(-1); }); // never hang
    dialog->exec();
    QVERIFY(modal_while_shown);
    QVERIFY(!about->state().modal);
}

void TestAccessibility::link_default_action_opens_the_page_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("TOA_UILabel") << "TOA_UILabel";
    QTest::newRow("Label23") << "Label23";
}

// A screen reader opens the page with the link's first (default) action; the
// link is no stop of the Tab cycle, so the focus stays where it was.
void TestAccessibility::link_default_action_opens_the_page() {
    QFETCH(QString, label);
    UrlCatcher catcher;
    MainWindowFixture f;
    QVERIFY(f.ok);
    QWidget* focus = QApplication::focusWidget();
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(f.find(label.toLatin1().constData()));
    QVERIFY(!link->state().focusable);
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(DATA_SOURCE_URL)});
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(f.shown(), (QStringList{"288.00", "15.00", "59.00", "30.00", "557.26"}));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
