// The notes of a computed row: each way its line leaves what its models
// were made for, as fixed phrases (one table, batch/row_notes.cpp), in the
// order of the table, separated by "; ".
#pragma once

#include <span>
#include <string>

#include "batch/line_row.h"
#include "batch/output_columns.h"

namespace veltramond::batch {

// The phrases of the row's line; empty when it lies within every range.
std::string rowNotes(RowResults results);

// Every phrase a note can be, in the order a row lists them.
std::span<const std::string> notePhrases();

// What separates two phrases in a row's notes.
inline constexpr const char* noteSeparator = "; ";

}  // namespace veltramond::batch
