// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Real file-system failures for a test process: a full file system and a
// read-only one (tiny tmpfs mounts in a mount namespace of the process's
// own, gone when it ends), and writes without the permission override root
// has. Where the system does not allow them (no mount namespace for this
// user), they are empty and the rows that need them skip.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace caldrix::testing {

struct SmallFileSystems {
    SmallFileSystems() = default;
    SmallFileSystems(const SmallFileSystems&) = delete;
    SmallFileSystems& operator=(const SmallFileSystems&) = delete;
    SmallFileSystems(SmallFileSystems&&) = default;
    SmallFileSystems& operator=(SmallFileSystems&&) = default;
    // The mounts go with the process; their empty mount points are removed.
    ~SmallFileSystems() {
        for (const QString& folder : {full, read_only}) {
            if (folder.isEmpty()) continue;
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
            ::rmdir(QFile::encodeName(folder).constData());
        }
    }

    QString full;      // a small tmpfs, for fill_up()
    QString read_only; // a tmpfs mounted read-only, holding OLD_FILE ("old")
    static constexpr char OLD_FILE[] = "chart.pdf";
};

namespace detail {

inline bool write_proc(const char* file, const QByteArray& text) {
    const int fd = ::open(file, O_WRONLY);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    ::close(fd);
    return written;
}

// A mount namespace: as root directly; otherwise inside a user namespace
// mapping this user to root, which a process can only enter while it has
// one thread.
inline bool own_mount_namespace() {
    if (::unshare(CLONE_NEWNS) == 0) return true;
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray gid = QByteArray::number(::getgid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    write_proc("/proc/self/setgroups", "deny");
    return write_proc("/proc/self/uid_map", "0 " + uid + " 1") &&
           write_proc("/proc/self/gid_map", "0 " + gid + " 1");
}

} // namespace detail

// Call first in main(), before any thread starts.
inline SmallFileSystems make_small_file_systems() {
    if (!detail::own_mount_namespace()) return {};
    // Mounts made here must not show outside the process.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return {};
    char full_template[] = "/tmp/caldrix-full-XXXXXX";
    char read_only_template[] = "/tmp/caldrix-ro-XXXXXX";
    if (!::mkdtemp(full_template)) return {};
    if (!::mkdtemp(read_only_template)) {
        ::rmdir(full_template);
        return {};
    }
    SmallFileSystems made;
    made.full = QString::fromLocal8Bit(full_template);
    made.read_only = QString::fromLocal8Bit(read_only_template);
    if (::mount("tmpfs", full_template, "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0777") != 0) {
        ::rmdir(full_template);
        made.full.clear();
    }
    // Read-only with an old file in it, mode 644: written first, then
    // mounted again read-only.
    const QByteArray old_file = QByteArray(read_only_template) + "/" + SmallFileSystems::OLD_FILE;
    const int fd = ::mount("tmpfs", read_only_template, "tmpfs", MS_NOSUID | MS_NODEV, "size=16k") == 0
                       ? ::open(old_file.constData(), O_WRONLY | O_CREAT, 0644)
                       : -1;
    const bool old_written = fd >= 0 && ::write(fd, "old", 3) == 3;
    if (fd >= 0) ::close(fd);
    if (!old_written || ::mount(nullptr, read_only_template, nullptr,
                                MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0) {
        ::umount2(read_only_template, MNT_DETACH);
        ::rmdir(read_only_template);
        made.read_only.clear();
    }
    return made;
}

// Fills the file system `folder` is on to its last block with a file of
// that name in it, which the caller removes.
inline void fill_up(const QString& folder, const char* name = "filler") {
    const QByteArray filler(1024, 'x');
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0644);
    while (fd >= 0 && ::write(fd, filler.constData(), static_cast<size_t>(filler.size())) > 0) {
    }
    if (fd >= 0) ::close(fd);
}

// While it lives, this thread checks file permissions as any user does,
// even as root (the capabilities that override them are set aside).
class WithoutPermissionOverride {
  public:
    WithoutPermissionOverride() {
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &=
            ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER));
        active_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~WithoutPermissionOverride() {
        if (active_) ::syscall(SYS_capset, &header_, saved_);
    }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

// While it lives, a file of this process cannot grow beyond `bytes`: writes
// past it fail with the system's "File too large" (the signal that would end
// the process is ignored).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
};

} // namespace caldrix::testing
