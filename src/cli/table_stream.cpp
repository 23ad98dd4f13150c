// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_stream.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <semaphore>
#include <thread>
#include <unistd.h>
#include <vector>

namespace caldrix::cli {

namespace {

// Rows per block: large enough that handing a block between threads costs
// nothing next to it, small enough that a few blocks stay well inside the
// memory budget (about 300 kB each as text).
constexpr std::uint64_t BLOCK_ROWS = 4096;

struct Block {
    TextBuffer text;
    std::uint64_t rows_with_empty_cells = 0;
    std::vector<std::string> notes; // the first MAX_NAMED_ROWS only
};

// Computes and formats the rows of one thread; its cell texts are reused
// from row to row.
class BlockWriter {
  public:
    BlockWriter(const Table& table, const TableFormat& format, const StreamSettings& settings)
        : table_(table), format_(format), cells_(settings.notation, settings.decimal_point) {}

    void fill(Block& block, std::uint64_t begin, std::uint64_t end) {
        block.text.clear();
        block.notes.clear();
        block.rows_with_empty_cells = 0;
        // The outer and inner value of each row are counted along rather
        // than divided out of the row's index.
        const std::uint64_t inner_count = table_.inputs()[1].sweep.count;
        std::uint64_t outer = begin / inner_count;
        std::uint64_t inner = begin % inner_count;
        for (std::uint64_t index = begin; index < end; ++index) {
            const SolvedRow row = table_.solve(outer, inner);
            if (++inner == inner_count) {
                inner = 0;
                ++outer;
            }
            const RowCells cells = cells_of(row, cells_);
            block.text.row_end(format_.row(block.text.row_start(), cells, index));
            if (row.faulted) {
                if (block.notes.size() < MAX_NAMED_ROWS) {
                    block.notes.push_back(empty_cells_note(index + 1, table_, cells));
                }
                ++block.rows_with_empty_cells;
            }
        }
    }

  private:
    const Table& table_;
    const TableFormat& format_;
    CellWriter cells_;
};

class Output {
  public:
    Output(int fd, std::FILE* notes) : fd_(fd), notes_(notes) {}

    bool failed() const { return error_ != 0; }
    int error() const { return error_; }
    std::uint64_t rows_with_empty_cells() const { return rows_with_empty_cells_; }

    void write(std::string_view text) {
        if (!failed()) error_ = write_all(fd_, text);
    }

    // The block's rows, then its notes, so that each note follows its row.
    void write(const Block& block) {
        write(block.text.view());
        for (const std::string& note : block.notes) {
            if (named_++ < MAX_NAMED_ROWS) std::fprintf(notes_, "caldrix-cli: %s\n", note.c_str());
        }
        rows_with_empty_cells_ += block.rows_with_empty_cells;
    }

    void finish_notes() {
        if (rows_with_empty_cells_ > MAX_NAMED_ROWS) {
            std::fprintf(notes_, "caldrix-cli: %llu rows in all have empty cells\n",
                         static_cast<unsigned long long>(rows_with_empty_cells_));
        }
    }

  private:
    int fd_;
    std::FILE* notes_;
    int error_ = 0;
    std::uint64_t named_ = 0;
    std::uint64_t rows_with_empty_cells_ = 0;
};

std::uint64_t block_end(std::uint64_t block, std::uint64_t rows) {
    return std::min(rows, (block + 1) * BLOCK_ROWS);
}

void stream_alone(const Table& table, const TableFormat& format, const StreamSettings& settings,
                  Output& output) {
    BlockWriter writer(table, format, settings);
    Block block;
    const std::uint64_t rows = table.row_count();
    for (std::uint64_t b = 0; b * BLOCK_ROWS < rows && !output.failed(); ++b) {
        writer.fill(block, b * BLOCK_ROWS, block_end(b, rows));
        output.write(block);
    }
}

// This thread computes the even blocks and writes all of them in order; the
// helper computes the odd ones into two buffers it takes in turn, so it can
// be one block ahead while this thread writes.
void stream_with_helper(const Table& table, const TableFormat& format, const StreamSettings& settings,
                        Output& output) {
    const std::uint64_t rows = table.row_count();
    const std::uint64_t blocks = (rows + BLOCK_ROWS - 1) / BLOCK_ROWS;
    std::array<Block, 2> helper_blocks;
    // Counting, not binary: the release that wakes a stopped helper may come on
    // top of a permit it never took.
    std::array<std::counting_semaphore<4>, 2> free_buffers{std::counting_semaphore<4>(1),
                                                           std::counting_semaphore<4>(1)};
    std::array<std::counting_semaphore<4>, 2> filled_buffers{std::counting_semaphore<4>(0),
                                                             std::counting_semaphore<4>(0)};
    std::atomic<bool> stop{false};

    std::thread helper([&] {
        BlockWriter writer(table, format, settings);
        std::size_t turn = 0; // which of the two buffers; an index, a size_t on any target
        for (std::uint64_t b = 1; b < blocks; b += 2, turn ^= 1U) {
            free_buffers[turn].acquire();
            if (stop.load()) return;
            writer.fill(helper_blocks[turn], b * BLOCK_ROWS, block_end(b, rows));
            filled_buffers[turn].release();
        }
    });

    BlockWriter writer(table, format, settings);
    Block block;
    std::size_t turn = 0;
    for (std::uint64_t b = 0; b < blocks && !output.failed(); b += 2, turn ^= 1U) {
        writer.fill(block, b * BLOCK_ROWS, block_end(b, rows));
        output.write(block);
        if (b + 1 == blocks || output.failed()) break;
        filled_buffers[turn].acquire();
        output.write(helper_blocks[turn]);
        free_buffers[turn].release();
    }
    // A failed write leaves the helper waiting for a free buffer, or about to.
    stop.store(true);
    free_buffers[0].release();
    free_buffers[1].release();
    helper.join();
}

} // namespace

int write_all(int output, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(output, text.data(), text.size());
        if (written < 0) {
            if (errno != EINTR) return errno;
            continue;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

StreamResult stream_table(const Table& table, const TableFormat& format, const StreamSettings& settings,
                          int output_fd, std::FILE* notes) {
    Output output(output_fd, notes);
    std::string edge;
    format.begin(edge);
    output.write(edge);
    if (settings.threads > 1 && table.row_count() > BLOCK_ROWS) {
        stream_with_helper(table, format, settings, output);
    } else {
        stream_alone(table, format, settings, output);
    }
    edge.clear();
    format.end(edge);
    output.write(edge);
    output.finish_notes();
    return {output.rows_with_empty_cells(), output.error()};
}

} // namespace caldrix::cli
