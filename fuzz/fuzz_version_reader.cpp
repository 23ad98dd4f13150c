// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The version reader on arbitrary files: each input is written to an
// in-memory file and read as the About dialog reads the program file (the
// ELF section, then the version table inside it), and the same bytes are
// also parsed directly as a version table.
//
// Beyond the sanitizers' checks: every value found is one of the
// NUL-terminated strings of the bytes it was read from, and a section is
// never larger than its file.
#include "elf_section.h"
#include "version_block.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

using namespace caldrix;

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "\n%s\n", what);
    std::abort();
}

// The keys the About dialog asks for, a few paths of other shapes, and a
// path taken from the input, so that the fuzzer can also vary the query.
void query_everything(std::span<const std::byte> bytes, std::string_view extra_path) {
    const auto block = VersionBlock::parse(bytes);
    if (!block) return;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const auto check = [&](std::string_view path) {
        const auto value = block->query(path);
        if (!value) return;
        if (value->find('\0') != std::string_view::npos) fail("a value holds a NUL");
        if (text.find(std::string(*value) + '\0') == std::string_view::npos)
            fail("a value that is not one of the strings read");
    };
    static const char* const keys[] = {
        "CompanyName",     "FileDescription",  "FileVersion", "InternalName",   "LegalCopyright",
        "LegalTradeMarks", "OriginalFileName", "ProductName", "ProductVersion", "Comments"};
    for (const char* key : keys) check(std::string("StringFileInfo\\040904E4\\") + key);
    for (std::string_view path : {"", "\\", "\\\\", "StringFileInfo\\040904E4", "StringFileInfo\\\\\\"})
        check(path);
    check(extra_path);
}

// An in-memory file, reopened by its path as the program file would be.
struct MemoryFile {
    MemoryFile()
        : fd(memfd_create("fuzz_version_reader", MFD_CLOEXEC)), path("/proc/self/fd/" + std::to_string(fd)) {
        if (fd < 0) fail("memfd_create failed");
    }
    void write(const std::uint8_t* data, std::size_t size) const {
        if (::ftruncate(fd, 0) != 0) fail("ftruncate failed");
        if (size != 0 && ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) fail("pwrite failed");
    }
    int fd;
    std::string path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> input(reinterpret_cast<const std::byte*>(data), size);
    // The query path from the input: its bytes after the last NUL, which a
    // table ignores as padding after its end.
    const std::string_view input_text(reinterpret_cast<const char*>(data), size);
    const std::string_view extra_path = input_text.substr(input_text.rfind('\0') + 1);

    static const MemoryFile file;
    file.write(data, size);

    if (const auto section = read_elf_section(file.path, VERSION_SECTION_NAME)) {
        if (section->size() > size) fail("a section larger than its file");
        query_everything(*section, extra_path);
    }
    query_everything(input, extra_path);
    return 0;
}
