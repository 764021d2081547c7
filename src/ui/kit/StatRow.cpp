/*
 * Builds a caption and a value on one line over two bars that share a box, and fills them from the
 * same numbers. ShowGain goes through Show, and Show through SetBars, so text and bars stay in
 * step.
 */
#include "ui/kit/StatRow.h"

#include "platform/core/Format.h"
#include "ui/kit/Kit.h"

namespace redoubt {

StatRow& StatRow::Build(Widget& parent, const std::string& name, Anchors edges, std::string_view english) {
    auto& row = kit::Add<StatRow>(parent, name, edges);
    const Anchors line = Anchors::Fill(0, 16, 0, 0), bar = Anchors::BottomBand(10, 2);
    kit::Text(row, "Name", line, {Type::Caption, Align::Start, Tone::Quiet}, english);
    row.lblValue = kit::Text(row, "lbl" + name, line, {Type::Value, Align::End});
    // Added before prgCurrent to lie beneath it: at 30, 40 and a top of 100, the gain is the
    // stretch from 30 to 40 per cent.
    row.prgNext = kit::Bar(row, "prg" + name + "Next", bar, Tone::Money);
    row.prgCurrent = kit::Bar(row, "prg" + name, bar, Tone::Ally);
    row.prgCurrent->SpriteName.clear();
    kit::MirrorWithLanguage(*row.prgNext);
    kit::MirrorWithLanguage(*row.prgCurrent);
    return row;
}

void StatRow::SetBars(float current, float next, float top) {
    prgCurrent->SetRatio(current, top);
    prgNext->SetRatio(next, top);
}

void StatRow::Show(std::string_view format, float current, float next, float top) {
    lblValue->Text = Format(format, current);
    SetBars(current, next, top);
}

void StatRow::ShowGain(std::string_view format, float current, float next, float top) {
    Show(format, current, next, top);
    // Show has just replaced the text, so repeated calls do not pile up gains. From 3 to 3.5,
    // "{0:N1}" gives "3.0 + 0.5".
    if (next != current) lblValue->Text += " + " + Format(format, next - current);
}

Label& kit::Fact(Widget& parent, std::string name, Anchors edges, std::string_view english) {
    Widget& row = Group(parent, "Fact", edges);
    Text(row, "Name", {}, {Type::Caption, Align::Start, Tone::Quiet}, english);
    return Text(row, std::move(name), {}, {Type::Value, Align::End});
}

} // namespace redoubt
