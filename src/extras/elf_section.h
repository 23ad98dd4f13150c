// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading one section of an ELF file by its name, with elfutils' libelf.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldrix {

// The bytes of the first section called `section_name` in the ELF file at
// `path` (a file system path in the system's encoding), as stored in the
// file. nullopt when the path is not a readable regular file, the file is not
// a complete ELF file of either class or byte order, it has no such section,
// or the section has no data in the file (SHT_NOBITS, compressed, or
// reaching past the end of the file). Never reads outside the file.
std::optional<std::vector<std::byte>> read_elf_section(const std::string& path,
                                                       std::string_view section_name);

} // namespace caldrix
