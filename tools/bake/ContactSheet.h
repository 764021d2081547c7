#pragma once

#include <string>

#include "platform/render/Image.h"

namespace redoubt {

class World;

/// Pictures of one size in a grid, each with a caption.
class ContactSheet {
public:
    /// With 0 columns the sheet comes out about square.
    ContactSheet(World& world, int count, int columns);

    int Columns() const { return columns_; }
    /// Also prints the caption.
    void Add(Image picture, const std::string& caption);
    void Save(const std::string& file) const;

private:
    World& world_;
    int columns_;
    std::vector<Image> pictures_;
};

} // namespace redoubt
