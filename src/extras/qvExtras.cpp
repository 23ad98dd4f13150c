// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qvExtras.h"

#include "elf_section.h"
#include "version_block.h"

#include <QFile>
#include <string>
#include <utility>

// Not applicationFilePath(): that is a path, looked up again when the file is
// opened, and without /proc it falls back to argv[0], which names any file.
Tqv_File_Version_Info::Tqv_File_Version_Info() : Tqv_File_Version_Info(QStringLiteral("/proc/self/exe")) {}

Tqv_File_Version_Info::Tqv_File_Version_Info(const QString& program_file) {
    const auto bytes = caldrix::read_elf_section(QFile::encodeName(program_file).toStdString(),
                                                 caldrix::VERSION_SECTION_NAME);
    if (!bytes) return;
    const auto block = caldrix::VersionBlock::parse(*bytes);
    if (!block) return;

    // Each field asks for the key it is named after; the lookup ignores case,
    // so "OriginalFileName" finds the table's "OriginalFilename".
    const std::pair<const char*, QString*> fields[] = {
        {"CompanyName", &CompanyName},           {"FileDescription", &FileDescription},
        {"FileVersion", &FileVersion},           {"InternalName", &InternalName},
        {"LegalCopyright", &LegalCopyright},     {"LegalTradeMarks", &LegalTradeMarks},
        {"OriginalFileName", &OriginalFileName}, {"ProductName", &ProductName},
        {"ProductVersion", &ProductVersion},     {"Comments", &Comments},
    };
    for (const auto& [key, field] : fields) {
        const auto value = block->query(std::string("StringFileInfo\\040904E4\\") + key);
        if (value) *field = QString::fromUtf8(value->data(), static_cast<qsizetype>(value->size()));
    }
}

const Tqv_File_Version_Info& File_Version_Info() {
    // Built on first use, destroyed with the other statics at exit.
    static const Tqv_File_Version_Info instance;
    return instance;
}
