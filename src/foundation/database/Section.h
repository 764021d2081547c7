#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/database/Database.h"

namespace redoubt {

/// One section of a database text: the lines from "#" + its name up to the next line that starts with '#'.
struct SectionData {
    std::string Data;              ///< Its lines that are not empty, trimmed as a whole.
    std::vector<std::string> Rows; ///< The lines of `Data` after the column titles, each trimmed.
};

/// Finds the first section of exactly that name, or throws `ParseError`.
SectionData DBFindSection(std::string_view strDatabase, std::string_view sectionName);

/// Reads the comma-separated fields of one row, from left to right. A missing or malformed one throws a `ParseError`
/// that says where it is. The reader points into all its arguments.
class RowReader {
public:
    RowReader(std::string_view sectionName, int index, std::string_view row, const DatabaseOptions& options);

    int Index() const { return index_; }
    std::string_view WholeRow() const { return row_; }
    bool HasUnreadFields() const { return next_ < fields_.size(); }

    std::string_view Untrimmed();
    void Skip() { Untrimmed(); }
    std::string Text();
    /// A text that the player sees.
    std::string Translated();
    std::string Translate(std::string_view text) const;
    int Int();
    int IntWithExponent();
    std::int16_t Int16();
    float Float();
    bool Bool();

    /// For the numbers that the rules divide by.
    int PositiveInt();
    float PositiveFloat();

    /// Blames the field read last.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    template <class T>
    T Read(T (*parse)(std::string_view));

    std::string_view sectionName_;
    int index_;
    std::string_view row_;
    const DatabaseOptions& options_;
    std::vector<std::string_view> fields_;
    size_t next_ = 0;
};

} // namespace redoubt
