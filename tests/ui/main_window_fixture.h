// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the real main window offscreen with real key and mouse events,
// finding controls by their object names.
#pragma once

#include "AboutBox_Form.h"
#include "Caldrix_frm.h"
#include "application_setup.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <vector>

namespace caldrix::testing {

// The five edit boxes: kelvin, Celsius, Fahrenheit, albedo, power.
inline constexpr const char* BOX_NAMES[] = {"Temp_K_UIEdit", "Temp_C_UIEdit", "Temp_F_UIEdit",
                                            "Albedo_UIEdit", "Power_UIEdit"};

// Stands in for the desktop's browser while it exists: the web addresses
// the program opens are noted here instead.
class UrlCatcher : public QObject {
    Q_OBJECT

  public:
    UrlCatcher() {
        for (const char* scheme : SCHEMES) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override {
        for (const char* scheme : SCHEMES) QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> opened;

  public slots:
    void open(const QUrl& url) { opened << url; }

  private:
    static constexpr const char* SCHEMES[] = {"http", "https"};
};

// The main window as the program makes it: once the application is prepared.
inline std::unique_ptr<TForm1> make_main_window() {
    prepare_application();
    return std::make_unique<TForm1>();
}

class MainWindowFixture {
  public:
    MainWindowFixture() : window(make_main_window()) {
        window->show();
        ok = activate();
    }

    // Makes the window the active one again; false if it did not become so.
    bool activate() const {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    template <typename T = QWidget> T* find(const char* name) const {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            // A misspelt name fails the test with the name; the rest of the
            // test runs on a stand-in instead of a null pointer.
            QTest::qFail(
                qPrintable(QStringLiteral("the window has no control named %1").arg(QLatin1String(name))),
                __FILE__, __LINE__);
            auto stand_in = std::make_unique<T>();
            widget = stand_in.get();
            stand_ins_.push_back(std::move(stand_in));
        }
        return widget;
    }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }

    // Kelvin, Celsius, Fahrenheit, albedo, power.
    QStringList shown() const {
        QStringList texts;
        for (const char* name : BOX_NAMES) texts << edit(name)->text();
        return texts;
    }

    // A mouse click into the box (which focuses it, committing the box that
    // had the focus), then its whole text replaced by typing.
    void click_and_type(const char* name, const QString& text) const {
        QLineEdit* box = edit(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            QTest::keyClicks(box, text);
        }
    }

    void click(const char* name) const {
        QWidget* widget = find(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The edit menu of `box` as a right click opens it: the About dialog
    // first, closed as soon as it shows, then the menu, open; null where
    // none opened.
    QMenu* open_edit_menu(QLineEdit* box) const {
        TAboutBox* about = window->about_box();
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, about, [about] {
            if (about->isVisible()) about->accept();
        });
        closer.start(10);
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          box->mapTo(window.get(), box->rect().center()));
        window->activateWindow(); // offscreen, the dialog's window keeps the activation
        (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    QString focused() const {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    std::unique_ptr<TForm1> window;
    bool ok = false;

  private:
    mutable std::vector<std::unique_ptr<QObject>> stand_ins_;
};

} // namespace caldrix::testing
