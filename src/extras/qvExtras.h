// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The version strings of the running program's own file, for the About
// dialog. Linux has no version resource, so the build writes the strings
// into the program file itself (caldrix_embed_version_strings() in
// VersionStrings.cmake) and this unit reads them back from the file.
#pragma once

#include <QString>

class Tqv_File_Version_Info {
  public:
    // Reads the running program's own file through /proc/self/exe: the file
    // this process was started from, even after a package upgrade has put
    // another file at its path. Where /proc/self/exe cannot be opened the ten
    // fields stay empty; no other file is ever read in its place.
    Tqv_File_Version_Info();

    // Reads the ELF file at `program_file`. Each field holds the value at
    // "StringFileInfo\040904E4\<key>" for the key it is named after, the key
    // compared without regard to case; no other table is consulted. A
    // missing, damaged or foreign file, a missing table or a missing key
    // leaves the field empty. Nothing is reported.
    explicit Tqv_File_Version_Info(const QString& program_file);

    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTradeMarks;
    QString OriginalFileName;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
};

// The one instance, read from the program file on the first call; later calls
// return the same object without reading the file again. It is destroyed
// when the program ends.
const Tqv_File_Version_Info& File_Version_Info();
