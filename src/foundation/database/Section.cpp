/*
 * Cuts a named section out of the database text and reads its rows field by field. `DBFindSection`
 * copies the section's lines into strings of their own; a `RowReader` then splits one row at its
 * commas and moves a cursor on with each read. The typed reads go through `Read`, which adds the
 * section, row and field to a parser's error.
 */
#include "foundation/database/Section.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"

namespace redoubt {

SectionData DBFindSection(std::string_view strDatabase, std::string_view sectionName) {
    const std::vector<std::string_view> lines = SplitViews(strDatabase, '\n');
    // The whole line must match, so a search for "Tower" passes over "#TowerCounts".
    auto line = std::ranges::find(lines, "#" + std::string(sectionName));
    if (line == lines.end()) throw ParseError(Format("Section: {0} Not Founded!", sectionName));

    std::string text;
    while (++line != lines.end() && !line->starts_with('#')) {
        if (!line->empty()) text.append(*line).push_back('\n');
    }

    SectionData section{Trim(text), {}};
    const std::vector<std::string_view> rows = SplitViews(section.Data, '\n');
    for (size_t i = 1; i < rows.size(); ++i) section.Rows.push_back(Trim(rows[i]));
    return section;
}

RowReader::RowReader(std::string_view sectionName, int index, std::string_view row, const DatabaseOptions& options)
    : sectionName_(sectionName), index_(index), row_(row), options_(options), fields_(SplitViews(row, ',')) {}

std::string_view RowReader::Untrimmed() {
    // The cursor moves before the check, so that `Fail` names the missing field: the fourth read
    // of a row with three fields blames field 4.
    if (++next_ > fields_.size()) Fail("the row is too short");
    return fields_[next_ - 1];
}

template <class T>
T RowReader::Read(T (*parse)(std::string_view)) {
    // Stays outside the `try`, or the error for a short row would be caught below and given its
    // position twice.
    const std::string_view field = Untrimmed();
    try {
        return parse(field);
    } catch (const ParseError& error) {
        Fail(error.what());
    }
}

std::string RowReader::Text() {
    return Trim(Untrimmed());
}

std::string RowReader::Translated() {
    return Translate(Text());
}

std::string RowReader::Translate(std::string_view text) const {
    return options_.Translate ? options_.Translate(text) : std::string(text);
}

int RowReader::Int() {
    return Read(ParseInt);
}

int RowReader::IntWithExponent() {
    return Read(ParseIntWithExponent);
}

std::int16_t RowReader::Int16() {
    return Read(ParseInt16);
}

float RowReader::Float() {
    return Read(ParseFloat);
}

bool RowReader::Bool() {
    return Read(ParseBool);
}

int RowReader::PositiveInt() {
    const int value = Int();
    if (value <= 0) Fail("it must be above 0");
    return value;
}

float RowReader::PositiveFloat() {
    const float value = Float();
    if (value <= 0) Fail("it must be above 0");
    return value;
}

void RowReader::Fail(std::string_view problem) const {
    // `index_` counts from 0 and needs the + 1; `next_` is already past the field read last, which
    // makes it that field's number counted from 1.
    throw ParseError(Format("Section: {0}, row {1}, field {2}: {3}", sectionName_, index_ + 1, next_, problem));
}

} // namespace redoubt
