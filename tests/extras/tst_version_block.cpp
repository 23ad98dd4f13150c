// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The version block's byte format and its lookup by query path, on byte
// arrays built here.
#include "version_block.h"

#include <QTest>
#include <initializer_list>
#include <optional>
#include <span>

using namespace caldrix;

namespace {

// Each string followed by its NUL, as the build writes them.
QByteArray strings(std::initializer_list<const char*> texts) {
    QByteArray bytes;
    // An empty text adds just a lone NUL. That one byte is an empty value where a value is due,
    // and the end of a table or of the block where a key or a table name is due.
    for (const char* text : texts) bytes.append(text).append('\0');
    return bytes;
}

// The span covers size() bytes and so leaves out the NUL that QByteArray keeps behind its data. A
// block that lacks its last NUL therefore reaches the parser without it.
std::optional<VersionBlock> parse(const QByteArray& bytes) {
    return VersionBlock::parse(
        std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

// Two tables, a key twice, a table twice, an empty value, a key holding a
// backslash.
// clang-format off
const QByteArray SAMPLE = strings({
    "CALDRIX VERSION STRINGS", "1",
    "040704B0", "ProductName", "Deutsch", "",
    "040904E4", "ProductName", "Caldrix", "OriginalFilename", "caldrix", "InternalName", "",
                "ProductName", "second", "Legal\\Copyright", "backslash", "",
    "040904E4", "Comments", "later table", "",
    "",
});
// clang-format on

} // namespace

// Each test slot is paired with a _data slot. Qt Test fills the table from the _data slot, then
// runs the test once per row, and QFETCH picks the columns by name.
class TestVersionBlock : public QObject {
    Q_OBJECT

  private slots:
    void reads_whole_blocks_data();
    void reads_whole_blocks();
    void rejects_damaged_blocks_data();
    void rejects_damaged_blocks();
    void queries_data();
    void queries();
};

void TestVersionBlock::reads_whole_blocks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("product_name");

    // The query passes over "Deutsch" in the table before and stops at the first ProductName of
    // 040904E4, so "second" is not what comes back.
    QTest::newRow("sample") << SAMPLE << "Caldrix";
    QTest::newRow("no tables") << strings({"CALDRIX VERSION STRINGS", "1", ""}) << "";
    QTest::newRow("table without keys")
        << strings({"CALDRIX VERSION STRINGS", "1", "040904E4", "", ""}) << "";
    // The section may be padded after the end of the block.
    QTest::newRow("padding after the end") << SAMPLE + QByteArray(13, '\0') + "junk"
                                           << "Caldrix";
    // C2 B0 is the UTF-8 form of U+00B0. The K ends the hex escape because it is not a hex digit.
    QTest::newRow("UTF-8 value") << strings({"CALDRIX VERSION STRINGS", "1", "040904E4", "ProductName",
                                             "Caldrix \xC2\xB0K", "", ""})
                                 << "Caldrix \u00B0K";
}

void TestVersionBlock::reads_whole_blocks() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, product_name);

    const auto block = parse(bytes);
    QVERIFY(block.has_value());
    const auto value = block->query("StringFileInfo\\040904E4\\ProductName");
    // A missing key is turned into an empty string here, which is why the rows without the key
    // expect "". The difference between missing and empty is checked in queries().
    QCOMPARE(QString::fromUtf8(value.value_or("")), product_name);
}

void TestVersionBlock::rejects_damaged_blocks_data() {
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one NUL") << QByteArray(1, '\0');
    QTest::newRow("magic without NUL") << QByteArray("CALDRIX VERSION STRINGS");
    QTest::newRow("magic only") << strings({"CALDRIX VERSION STRINGS"});
    QTest::newRow("other magic") << strings({"CALDRIX VERSION STRING", "1", ""});
    // The magic must match in case, unlike the parts of a query path.
    QTest::newRow("magic in lower case") << strings({"caldrix version strings", "1", ""});
    QTest::newRow("format 2") << strings({"CALDRIX VERSION STRINGS", "2", ""});
    // The single empty string closes the table, and a second one would have to close the block.
    QTest::newRow("no end of block") << strings(
        {"CALDRIX VERSION STRINGS", "1", "040904E4", "ProductName", "Caldrix", ""});
    QTest::newRow("no end of table") << strings(
        {"CALDRIX VERSION STRINGS", "1", "040904E4", "ProductName", "Caldrix"});
    QTest::newRow("key without value")
        << strings({"CALDRIX VERSION STRINGS", "1", "040904E4", "ProductName"});
    // The last byte of SAMPLE is the whole empty string that ends the block, so the table before
    // it is still complete.
    QTest::newRow("last NUL missing") << SAMPLE.chopped(1);
    // indexOf minds case, so it skips the magic and finds the ProductName value. Adding 3 keeps
    // "Cal" with no NUL after it.
    QTest::newRow("cut inside a value") << SAMPLE.left(SAMPLE.indexOf("Caldrix") + 3);
}

void TestVersionBlock::rejects_damaged_blocks() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!parse(bytes).has_value());
}

void TestVersionBlock::queries_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");

    QTest::newRow("StringFileInfo\\040904E4\\ProductName")
        << "StringFileInfo\\040904E4\\ProductName" << true << "Caldrix";
    // All three parts of the path are matched without regard to case.
    QTest::newRow("stringfileinfo\\040904e4\\PRODUCTNAME")
        << "stringfileinfo\\040904e4\\PRODUCTNAME" << true << "Caldrix";
    QTest::newRow("OriginalFileName finds OriginalFilename")
        << "StringFileInfo\\040904E4\\OriginalFileName" << true << "caldrix";
    QTest::newRow("empty value is found") << "StringFileInfo\\040904E4\\InternalName" << true << "";
    QTest::newRow("other table") << "StringFileInfo\\040704B0\\ProductName" << true << "Deutsch";
    // The lookup stays in the first table of that name, even when the key is missing there.
    QTest::newRow("key only in a later table of the same name")
        << "StringFileInfo\\040904E4\\Comments" << false << "";
    QTest::newRow("missing key") << "StringFileInfo\\040904E4\\LegalCopyright" << false << "";
    // A path has exactly three parts, so such a key can never be asked for.
    QTest::newRow("key with a backslash") << "StringFileInfo\\040904E4\\Legal\\Copyright" << false << "";
    // This name joins halves of the two names in SAMPLE, 0409 and 04B0, so a match on either half
    // alone would show up.
    QTest::newRow("missing table") << "StringFileInfo\\040904B0\\ProductName" << false << "";
    QTest::newRow("prefix of a key") << "StringFileInfo\\040904E4\\Product" << false << "";
    QTest::newRow("prefix of a table") << "StringFileInfo\\0409\\ProductName" << false << "";
    QTest::newRow("key with a trailing blank") << "StringFileInfo\\040904E4\\ProductName " << false << "";
    QTest::newRow("empty key") << "StringFileInfo\\040904E4\\" << false << "";
    QTest::newRow("leading backslash") << "\\StringFileInfo\\040904E4\\ProductName" << false << "";
    // The last backslash opens a fourth, empty part.
    QTest::newRow("trailing backslash") << "StringFileInfo\\040904E4\\ProductName\\" << false << "";
    QTest::newRow("two parts") << "StringFileInfo\\040904E4" << false << "";
    QTest::newRow("forward slashes") << "StringFileInfo/040904E4/ProductName" << false << "";
    QTest::newRow("VarFileInfo") << "VarFileInfo\\040904E4\\ProductName" << false << "";
    QTest::newRow("empty path") << "" << false << "";
}

void TestVersionBlock::queries() {
    QFETCH(QString, path);
    QFETCH(bool, found);
    QFETCH(QString, value);

    const auto block = parse(SAMPLE);
    QVERIFY(block.has_value());
    const auto result = block->query(path.toStdString());
    QCOMPARE(result.has_value(), found);
    // The value column counts only for rows that are found. Pointer and size are passed together,
    // so the comparison does not depend on a NUL after the value.
    if (result) QCOMPARE(QString::fromUtf8(result->data(), static_cast<qsizetype>(result->size())), value);
}

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestVersionBlock)
#include "tst_version_block.moc"
