// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "termination.h"

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may only write to a descriptor; the event loop reads the
// other end and does the rest.
int request_pipe[2] = {-1, -1};

extern "C" void note_request(int /*signal*/) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(request_pipe[0], &byte, 1);
}

} // namespace

void close_windows_on_termination_request() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, request_pipe) != 0) return;
    auto* notifier = new QSocketNotifier(request_pipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        // One request is enough: the program is on its way out. The byte is
        // left unread, so the notifier stops listening instead.
        notifier->setEnabled(false);
        QApplication::closeAllWindows();
    });
    struct sigaction action = {};
    action.sa_handler = note_request;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
