// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elf_section.h"

#include <fcntl.h>
#include <gelf.h>
#include <libelf.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace caldrix {

namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

struct ElfEnd {
    void operator()(Elf* elf) const { elf_end(elf); }
};

} // namespace

std::optional<std::vector<std::byte>> read_elf_section(const std::string& path,
                                                       std::string_view section_name) {
    if (elf_version(EV_CURRENT) == EV_NONE) return std::nullopt;

    // Non-blocking, so that a FIFO at the path is refused below instead of
    // waiting for a writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    // ELF_C_READ reads with pread, so a file that shrinks while we read it
    // gives an error rather than a fault on a mapped page.
    const std::unique_ptr<Elf, ElfEnd> elf(elf_begin(file.get(), ELF_C_READ, nullptr));
    std::size_t names_index = 0;
    if (!elf || elf_kind(elf.get()) != ELF_K_ELF || elf_getshdrstrndx(elf.get(), &names_index) != 0) {
        return std::nullopt;
    }

    for (Elf_Scn* section = elf_nextscn(elf.get(), nullptr); section != nullptr;
         section = elf_nextscn(elf.get(), section)) {
        GElf_Shdr header;
        if (gelf_getshdr(section, &header) == nullptr) return std::nullopt;
        const char* name = elf_strptr(elf.get(), names_index, header.sh_name);
        if (name == nullptr || section_name != name) continue;

        if (header.sh_type == SHT_NOBITS || (header.sh_flags & SHF_COMPRESSED) != 0) return std::nullopt;
        // The raw bytes as stored; libelf checks that they lie within the file.
        const Elf_Data* data = elf_rawdata(section, nullptr);
        if (data == nullptr || (data->d_buf == nullptr && data->d_size != 0)) return std::nullopt;
        const auto* bytes = static_cast<const std::byte*>(data->d_buf);
        return std::vector<std::byte>(bytes, bytes + data->d_size);
    }
    return std::nullopt;
}

} // namespace caldrix
