// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The version strings of a program file: this test's own file, which the
// build gave the program's table, and copies of it damaged in ways a
// reader of ELF files must survive.
#include "qvExtras.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <elf.h>
#include <functional>

namespace {

QStringList fields(const Tqv_File_Version_Info& info) {
    return {info.CompanyName,    info.FileDescription, info.FileVersion,      info.InternalName,
            info.LegalCopyright, info.LegalTradeMarks, info.OriginalFileName, info.ProductName,
            info.ProductVersion, info.Comments};
}

// The fields in their order when read from this test's own file; the build
// gave it the project's identity.
const QStringList OWN_TABLE = {
    CALDRIX_AUTHORS,
    "Convert temperatures and compute the power or albedo needed to produce those temperatures",
    CALDRIX_VERSION,
    "",
    CALDRIX_COPYRIGHT,
    "",
    "tst_version_info",
    CALDRIX_NAME,
    CALDRIX_VERSION,
    "",
};

const QStringList NO_TABLE(10);

// Every key with a value of its own, spelled as the build spells them and in
// another order than the fields, so that each field must come from its key.
// clang-format off
const char* const FILLED_BLOCK[] = {
    "CALDRIX VERSION STRINGS", "1",
    "040904E4",
    "Comments", "k", "ProductVersion", "j", "ProductName", "i", "OriginalFilename", "h",
    "LegalTrademarks", "g", "LegalCopyright", "f", "InternalName", "e", "FileVersion", "d",
    "FileDescription", "c", "CompanyName", "b", "",
    "",
};
// clang-format on

// This test's own file (a 64-bit little-endian ELF file on the machines we
// build on), with its section headers at hand for patching.
class ElfImage {
  public:
    explicit ElfImage(QByteArray bytes) : bytes_(std::move(bytes)) {}

    template <typename T> T read(qsizetype offset) const {
        T value;
        std::memcpy(&value, bytes_.constData() + offset, sizeof value);
        return value;
    }
    template <typename T> void write(qsizetype offset, const T& value) {
        std::memcpy(bytes_.data() + offset, &value, sizeof value);
    }

    Elf64_Ehdr header() const { return read<Elf64_Ehdr>(0); }
    qsizetype section_header_offset(int index) const {
        const Elf64_Ehdr h = header();
        return static_cast<qsizetype>(h.e_shoff) + index * h.e_shentsize;
    }
    Elf64_Shdr section_header(int index) const { return read<Elf64_Shdr>(section_header_offset(index)); }

    // The index of the section called `name`, -1 if there is none.
    int section_index(const char* name) const {
        const Elf64_Shdr names = section_header(header().e_shstrndx);
        for (int i = 0; i < header().e_shnum; ++i) {
            const auto offset = static_cast<qsizetype>(names.sh_offset + section_header(i).sh_name);
            if (std::strcmp(bytes_.constData() + offset, name) == 0) return i;
        }
        return -1;
    }

    void patch_section_header(const char* name, const std::function<void(Elf64_Shdr&)>& change) {
        const int index = section_index(name);
        Elf64_Shdr h = section_header(index);
        change(h);
        write(section_header_offset(index), h);
    }

    // Replaces `from` by `to` (of the same length) at its first place inside
    // the section.
    void replace_in_section(const char* name, QByteArrayView from, QByteArrayView to) {
        const Elf64_Shdr h = section_header(section_index(name));
        const qsizetype at = bytes_.indexOf(from, static_cast<qsizetype>(h.sh_offset));
        bytes_.replace(at, to.size(), to.toByteArray());
    }

    // Puts `contents` at the start of the section, NULs after it.
    void fill_section(const char* name, const QByteArray& contents) {
        const Elf64_Shdr h = section_header(section_index(name));
        if (static_cast<Elf64_Xword>(contents.size()) > h.sh_size) qFatal("%s is too small", name);
        const QByteArray padded =
            contents + QByteArray(static_cast<qsizetype>(h.sh_size) - contents.size(), '\0');
        bytes_.replace(static_cast<qsizetype>(h.sh_offset), padded.size(), padded);
    }

    QByteArray& bytes() { return bytes_; }

  private:
    QByteArray bytes_;
};

// Bytes that look like nothing, the same on every run.
QByteArray noise(qsizetype size) {
    QByteArray bytes(size, '\0');
    quint32 state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245U + 12345U;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// Run as a child: the program file is replaced (as a package upgrade does,
// by renaming a new file over it) after its path has been looked up, then
// the version strings are read and printed, one field a line.
constexpr char kReplaceThenRead[] = "--replace-own-file-then-read";

int replace_own_file_then_read(const char* replacement) {
    const QString own_path = QCoreApplication::applicationFilePath();
    if (std::rename(replacement, QFile::encodeName(own_path).constData()) != 0) return 3;
    std::fputs(qPrintable(fields(Tqv_File_Version_Info()).join('\n')), stdout);
    return 0;
}

} // namespace

class TestVersionInfo : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void reads_own_file();
    void instance_is_made_once();
    void reads_the_running_file_after_it_is_replaced();
    void reads_files_data();
    void reads_files();

  private:
    QString write_file(const QString& name, const QByteArray& bytes);

    QTemporaryDir dir_;
    QByteArray own_bytes_;
};

QString TestVersionInfo::write_file(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestVersionInfo::initTestCase() {
    QVERIFY(dir_.isValid());
    QFile own(QCoreApplication::applicationFilePath());
    QVERIFY(own.open(QIODevice::ReadOnly));
    own_bytes_ = own.readAll();
    QVERIFY(ElfImage(own_bytes_).section_index(".caldrix_version") >= 0);
}

void TestVersionInfo::reads_own_file() { QCOMPARE(fields(Tqv_File_Version_Info()), OWN_TABLE); }

void TestVersionInfo::instance_is_made_once() {
    const Tqv_File_Version_Info& first = File_Version_Info();
    QCOMPARE(&File_Version_Info(), &first);
    QCOMPARE(fields(first), OWN_TABLE);
}

void TestVersionInfo::reads_the_running_file_after_it_is_replaced() {
    QByteArray block;
    for (const char* text : FILLED_BLOCK) block.append(text).append('\0');
    ElfImage filled(own_bytes_);
    filled.fill_section(".caldrix_version", block);
    const QString program = write_file("running", own_bytes_);
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
    const QString replacement = write_file("replacement", filled.bytes());
    QCOMPARE(fields(Tqv_File_Version_Info(replacement)).at(7), QString("i"));

    QProcess child;
    child.start(program, {kReplaceThenRead, replacement});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(!QFile::exists(replacement)); // it now stands at the program's path
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split('\n'), OWN_TABLE);
}

void TestVersionInfo::reads_files_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");

    const auto copy_with = [this](const std::function<void(ElfImage&)>& change) {
        ElfImage image(own_bytes_);
        change(image);
        return image.bytes();
    };
    const auto patch_section = [&](const std::function<void(Elf64_Shdr&)>& change) {
        return copy_with([&](ElfImage& image) { image.patch_section_header(".caldrix_version", change); });
    };
    const qsizetype size = own_bytes_.size();

    // The control: a copy of this file reads like the file itself, from a
    // folder whose name is not ASCII.
    QVERIFY(QDir(dir_.path()).mkdir("Programme \u00E4\u00F6"));
    QTest::newRow("unchanged copy") << write_file("Programme \u00E4\u00F6/copy", own_bytes_) << OWN_TABLE;

    QByteArray filled;
    for (const char* text : FILLED_BLOCK) filled.append(text).append('\0');
    QTest::newRow("all ten keys filled")
        << write_file("filled",
                      copy_with([&](ElfImage& image) { image.fill_section(".caldrix_version", filled); }))
        << QStringList{"b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};

    QTest::newRow("nonexistent path") << dir_.filePath("missing") << NO_TABLE;
    QTest::newRow("empty path") << QString() << NO_TABLE;
    QTest::newRow("directory") << dir_.path() << NO_TABLE;
    QTest::newRow("empty file") << write_file("empty", {}) << NO_TABLE;
    QTest::newRow("noise") << write_file("noise", noise(4096)) << NO_TABLE;
    QTest::newRow("ELF magic then noise") << write_file("elf-noise", "\x7F"
                                                                     "ELF" +
                                                                         noise(4096))
                                          << NO_TABLE;
    QTest::newRow("truncated to 4 bytes") << write_file("cut4", own_bytes_.left(4)) << NO_TABLE;
    QTest::newRow("truncated to the ELF header") << write_file("cut64", own_bytes_.left(64)) << NO_TABLE;
    QTest::newRow("truncated to half") << write_file("cut-half", own_bytes_.left(size / 2)) << NO_TABLE;
    QTest::newRow("last byte missing") << write_file("cut1", own_bytes_.chopped(1)) << NO_TABLE;

    QTest::newRow("section renamed")
        << write_file("renamed", copy_with([](ElfImage& image) {
                          const Elf64_Shdr names = image.section_header(image.header().e_shstrndx);
                          const Elf64_Shdr ours =
                              image.section_header(image.section_index(".caldrix_version"));
                          image.write(static_cast<qsizetype>(names.sh_offset + ours.sh_name), 'X');
                      }))
        << NO_TABLE;
    QTest::newRow("only table 040704B0")
        << write_file("german", copy_with([](ElfImage& image) {
                          image.replace_in_section(".caldrix_version", "040904E4", "040704B0");
                      }))
        << NO_TABLE;
    QTest::newRow("magic changed") << write_file("magic", copy_with([](ElfImage& image) {
                                                     image.replace_in_section(".caldrix_version", "CALDRIX",
                                                                              "CALDRIZ");
                                                 }))
                                   << NO_TABLE;
    QTest::newRow("section cut inside the magic")
        << write_file("short", patch_section([](Elf64_Shdr& h) { h.sh_size = 10; })) << NO_TABLE;
    QTest::newRow("section data past the end")
        << write_file("far",
                      patch_section([&](Elf64_Shdr& h) { h.sh_offset = static_cast<Elf64_Off>(size) + 100; }))
        << NO_TABLE;
    QTest::newRow("section size past the end")
        << write_file("long", patch_section([](Elf64_Shdr& h) { h.sh_size = ~Elf64_Xword{0}; })) << NO_TABLE;
    QTest::newRow("section without data")
        << write_file("nobits", patch_section([](Elf64_Shdr& h) { h.sh_type = SHT_NOBITS; })) << NO_TABLE;
    QTest::newRow("section name index out of range")
        << write_file("badname", patch_section([](Elf64_Shdr& h) { h.sh_name = 0x7FFFFFFF; })) << NO_TABLE;
    QTest::newRow("section headers past the end")
        << write_file("shoff", copy_with([&](ElfImage& image) {
                          Elf64_Ehdr h = image.header();
                          h.e_shoff = static_cast<Elf64_Off>(size) * 2;
                          image.write(0, h);
                      }))
        << NO_TABLE;
    QTest::newRow("names section index out of range")
        << write_file("shstrndx", copy_with([](ElfImage& image) {
                          Elf64_Ehdr h = image.header();
                          h.e_shstrndx = static_cast<Elf64_Half>(h.e_shnum + 5);
                          image.write(0, h);
                      }))
        << NO_TABLE;
}

void TestVersionInfo::reads_files() {
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    QCOMPARE(fields(Tqv_File_Version_Info(path)), expected);
}

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kReplaceThenRead) == 0) return replace_own_file_then_read(argv[2]);
    TestVersionInfo test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_version_info.moc"
