#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace redoubt {

class Object;

/// One look of a figure: a model whose pieces are hung on the like-named joints of the figure's skeleton.
/// They are made when it is first shown.
class Skin {
public:
    Skin(Object& skeleton, std::string model);

    void SetActive(bool active);

private:
    void MakePieces();

    Ref<Object> skeleton_;
    std::string model_;
    std::vector<Ref<Object>> pieces_;
};

} // namespace redoubt
