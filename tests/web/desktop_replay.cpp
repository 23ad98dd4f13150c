// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop side of the browser tests: replays the session table through
// the real main window, offscreen, with real key and mouse events delivered
// as the platform delivers them, and writes what the window shows after each
// session as JSON. The browser tests compare the page with this file, so no
// expected text is written into them.
//
//   web_desktop_replay SESSIONS.json LANGUAGE OUTPUT.json
//
// Replays the sessions of LANGUAGE (a session without one is "en-US"); the
// decimal separator comes from the locale the program runs under, as in the
// program itself (tests/web/run sets LC_ALL from the table's "languages").
//
// Steps, one key each:
//   {"click": ID}            left click on the control itself ("TForm1": the
//                            window's background); an edit box is clicked 4
//                            pixels inside its left edge, on its first character
//   {"fill": ID, "text": T}  click into the box, Ctrl+A, type T (Delete if empty)
//   {"type": T}              type T into the focused control
//   {"key": K}               Enter, Tab, Shift+Tab, Space, Escape, ArrowLeft,
//                            ArrowRight, ArrowUp or ArrowDown
//   {"about": ID}            right click on the control: the About dialog opens;
//                            Esc is pressed in it, then its OK button
//   {"aboutKey": K}          the same by the keyboard: Shift+F10 or ContextMenu
//   {"leave": "window"}      another window becomes active, then this one again
#include "link_label.h"
#include "main_window_fixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>

using caldrix::testing::BOX_NAMES;
using caldrix::testing::MainWindowFixture;
using caldrix::testing::UrlCatcher;

namespace {

const char* const ABOUT_LABELS[] = {"ProductName", "Version", "Copyright", "Comments"};
const char* const LINK_NAMES[] = {"TOA_UILabel", "Label23"};

[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

QWidget* control(const MainWindowFixture& f, const QString& name) {
    if (name == QLatin1String("TForm1")) return f.window.get();
    auto* widget = f.window->findChild<QWidget*>(name);
    if (widget == nullptr) fail(QStringLiteral("the window has no control named %1").arg(name));
    return widget;
}

// Where a press on `name` lands, in the window's coordinates: a point where
// the control itself is hit, not a control inside it or over it. An edit
// box is pressed 4 pixels inside its left edge, on its first character,
// which puts the caret at the start; any other control in its middle where
// that is its own.
QPoint press_point(const MainWindowFixture& f, const QString& name) {
    TForm1* window = f.window.get();
    QWidget* target = control(f, name);
    const auto hits = [&](QPoint at) {
        QWidget* under = window->childAt(at);
        return (under != nullptr ? under : window) == target;
    };
    const QPoint first = qobject_cast<QLineEdit*>(target) != nullptr ? QPoint(4, target->height() / 2)
                                                                     : target->rect().center();
    if (hits(target->mapTo(window, first))) return target->mapTo(window, first);
    for (int y = 1; y < target->height(); y += 2) {
        for (int x = 1; x < target->width(); x += 2) {
            const QPoint at = target->mapTo(window, QPoint(x, y));
            if (hits(at)) return at;
        }
    }
    fail(QStringLiteral("no point of %1 is its own").arg(name));
}

void click(const MainWindowFixture& f, const QString& name, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(f.window->windowHandle(), button, {}, press_point(f, name));
}

QWidget* focus_widget() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) fail("no control has the focus");
    return focus;
}

void press_key(const QString& name) {
    static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
        {"Enter", {Qt::Key_Return, {}}},
        {"Tab", {Qt::Key_Tab, {}}},
        {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Space", {Qt::Key_Space, {}}},
        {"Escape", {Qt::Key_Escape, {}}},
        {"ArrowLeft", {Qt::Key_Left, {}}},
        {"ArrowRight", {Qt::Key_Right, {}}},
        {"ArrowUp", {Qt::Key_Up, {}}},
        {"ArrowDown", {Qt::Key_Down, {}}},
    };
    const auto key = keys.constFind(name);
    if (key == keys.cend()) fail(QStringLiteral("unknown key %1").arg(name));
    QTest::keyClick(focus_widget(), key->first, key->second);
}

// What one showing of the About dialog showed, and whether Esc closed it.
struct AboutShowing {
    bool shown = false;
    QJsonObject texts;
    bool closed_by_escape = false;
};

// Shows the About dialog by `request`; while it is shown, notes its texts,
// presses Esc and then its OK button. Once the window is active again, closes
// the edit menu that follows a request over an edit box.
AboutShowing show_about(const MainWindowFixture& f, const std::function<void()>& request, bool over_box) {
    TAboutBox* dialog = f.window->about_box();
    AboutShowing showing;
    struct Watcher : QObject {
        TAboutBox* dialog = nullptr;
        AboutShowing* showing = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (watched == dialog && event->type() == QEvent::Show) {
                QTimer::singleShot(0, this, [this] { on_shown(); });
            }
            return false;
        }
        void on_shown() const {
            showing->shown = true;
            (void)QTest::qWaitForWindowActive(dialog);
            for (const char* name : ABOUT_LABELS) {
                auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
                showing->texts[QString::fromLatin1(name)] = label != nullptr ? label->text() : QString();
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
            showing->closed_by_escape = !dialog->isVisible();
            if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OKButton"));
                ok && dialog->isVisible())
                QTest::mouseClick(ok, Qt::LeftButton);
            QTimer::singleShot(3000, dialog, [dialog = dialog] {
                if (dialog->isVisible()) dialog->done(-1); // no replay hangs
            });
        }
    } watcher;
    watcher.dialog = dialog;
    watcher.showing = &showing;
    dialog->installEventFilter(&watcher);
    request();
    dialog->removeEventFilter(&watcher);
    if (!showing.shown) fail("the About dialog did not open");
    if (!f.activate()) fail("the window did not become active again after the About dialog");
    if (over_box) (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    QCoreApplication::processEvents();
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    return showing;
}

class Replay {
  public:
    QJsonObject about; // texts, and whether Esc closed it

    QJsonObject run(const QJsonArray& steps) {
        MainWindowFixture f;
        if (!f.ok) fail("the window did not become active");
        catcher_.opened.clear();
        for (const QJsonValue& value : steps) step(f, value.toObject());
        return state(f);
    }

  private:
    void step(const MainWindowFixture& f, const QJsonObject& step) {
        if (step.contains("click")) {
            click(f, step["click"].toString());
        } else if (step.contains("fill")) {
            click(f, step["fill"].toString());
            QTest::keyClick(focus_widget(), Qt::Key_A, Qt::ControlModifier);
            const QString text = step["text"].toString();
            if (text.isEmpty()) {
                QTest::keyClick(focus_widget(), Qt::Key_Delete);
            } else {
                QTest::keyClicks(focus_widget(), text);
            }
        } else if (step.contains("type")) {
            QTest::keyClicks(focus_widget(), step["type"].toString());
        } else if (step.contains("key")) {
            press_key(step["key"].toString());
        } else if (step.contains("about")) {
            const QString target = step["about"].toString();
            const bool over_box = qobject_cast<QLineEdit*>(control(f, target)) != nullptr;
            note(show_about(
                f, [&] { click(f, target, Qt::RightButton); }, over_box));
        } else if (step.contains("aboutKey")) {
            const QString key = step["aboutKey"].toString();
            QWidget* focus = focus_widget();
            const bool over_box = qobject_cast<QLineEdit*>(focus) != nullptr;
            if (key == QLatin1String("Shift+F10")) {
                note(show_about(
                    f, [&] { QTest::keyClick(f.window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier); },
                    over_box));
            } else if (key == QLatin1String("ContextMenu")) {
                // The toolkit's request for the menu key, at the caret
                // (the offscreen platform makes none from the key itself).
                note(show_about(
                    f,
                    [focus] {
                        const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
                        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
                        QApplication::sendEvent(focus, &event);
                    },
                    over_box));
            } else {
                fail(QStringLiteral("unknown About key %1").arg(key));
            }
        } else if (step.contains("leave")) {
            QWidget elsewhere;
            elsewhere.resize(200, 100);
            elsewhere.show();
            elsewhere.activateWindow();
            if (!QTest::qWaitForWindowActive(&elsewhere)) fail("another window did not become active");
            elsewhere.hide();
            if (!f.activate()) fail("the window did not become active again");
        } else {
            fail(QStringLiteral("unknown step %1")
                     .arg(QString::fromUtf8(QJsonDocument(step).toJson(QJsonDocument::Compact))));
        }
    }

    void note(const AboutShowing& showing) {
        const QJsonObject seen{{"texts", showing.texts}, {"escapeCloses", showing.closed_by_escape}};
        if (!about.isEmpty() && about != seen)
            fail("the About dialog showed different texts on two showings");
        about = seen;
    }

    // The five texts, the focus (with the selection and caret of a focused
    // box), the checked radio buttons and the addresses opened.
    QJsonObject state(const MainWindowFixture& f) const {
        QJsonObject texts;
        for (const char* name : BOX_NAMES) texts[QString::fromLatin1(name)] = f.edit(name)->text();
        QJsonObject result{{"texts", texts}, {"focus", f.focused()}};
        if (const auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
            const int end = box->hasSelectedText() ? box->selectionEnd() : box->cursorPosition();
            result["selection"] = QJsonArray{start, end};
            result["caret"] = box->cursorPosition();
        }
        QJsonArray checked;
        for (const QRadioButton* radio : f.window->findChildren<QRadioButton*>()) {
            if (radio->isChecked()) checked << radio->objectName();
        }
        result["checked"] = checked;
        QJsonArray opened;
        for (const QUrl& url : catcher_.opened) opened << url.toString();
        result["opened"] = opened;
        return result;
    }

    UrlCatcher catcher_;
};

// The controls Tab visits from the first focus until it comes back there.
QJsonArray tab_cycle() {
    MainWindowFixture f;
    if (!f.ok) fail("the window did not become active");
    QJsonArray cycle{f.focused()};
    for (int i = 0; i < 40; ++i) {
        press_key("Tab");
        if (f.focused() == cycle.first().toString()) return cycle;
        cycle << f.focused();
    }
    fail("Tab never came back to the first focus");
}

// Each link label's address, opened by a click, and its hint.
QJsonObject links() {
    QJsonObject links;
    UrlCatcher catcher;
    for (const char* name : LINK_NAMES) {
        MainWindowFixture f;
        if (!f.ok) fail("the window did not become active");
        click(f, QString::fromLatin1(name));
        if (catcher.opened.size() != 1) fail(QStringLiteral("a click on %1 opened no address").arg(name));
        const auto* link = qobject_cast<const LinkLabel*>(control(f, QString::fromLatin1(name)));
        if (link == nullptr) fail(QStringLiteral("%1 is no link label").arg(name));
        links[QString::fromLatin1(name)] =
            QJsonObject{{"url", catcher.opened.first().toString()}, {"hint", link->hint()}};
        catcher.opened.clear();
    }
    return links;
}

QJsonObject read_json(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read %1").arg(path));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) fail(QStringLiteral("%1: %2").arg(path, error.errorString()));
    return document.object();
}

void write_json(const QString& path, const QJsonObject& object) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QJsonDocument(object).toJson()) < 0 || !file.flush())
        fail(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fputs("usage: web_desktop_replay SESSIONS.json LANGUAGE OUTPUT.json\n", stderr);
        return 2;
    }
    try {
        const QString language = args[2];
        const QJsonObject table = read_json(args[1]);
        Replay replay;
        QJsonObject sessions;
        for (const QJsonValue& value : table["sessions"].toArray()) {
            const QJsonObject session = value.toObject();
            if (session["language"].toString(QStringLiteral("en-US")) != language) continue;
            const QString name = session["name"].toString();
            if (sessions.contains(name)) fail(QStringLiteral("two sessions are named \"%1\"").arg(name));
            try {
                sessions[name] = replay.run(session["steps"].toArray());
            } catch (const std::runtime_error& error) {
                fail(QStringLiteral("session \"%1\": %2").arg(name, QString::fromStdString(error.what())));
            }
        }
        if (sessions.isEmpty()) fail(QStringLiteral("no session of the language %1").arg(language));
        MainWindowFixture f;
        QJsonObject result{
            {"language", language},    {"separator", QString::fromUtf8(f.window->separator().text())},
            {"tabCycle", tab_cycle()}, {"links", links()},
            {"sessions", sessions},
        };
        if (!replay.about.isEmpty()) result["about"] = replay.about;
        write_json(args[3], result);
        std::printf("%s: %lld sessions in %s\n", qPrintable(args[3]), static_cast<long long>(sessions.size()),
                    qPrintable(language));
        return 0;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "web_desktop_replay: %s\n", error.what());
        return 1;
    }
}
