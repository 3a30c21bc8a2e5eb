/*
 * Adds the layers of a table scene to the root and returns references to them.
 */
#include "kit/table/table_backdrop.hpp"

#include "base/text.hpp"

namespace orlimar {
namespace {

constexpr Vec2 kTableSize{1100, 540};
constexpr TextStyle kPrintedOnFelt{
    .font = Font::kSlab, .size = 64, .color = kBlack.WithAlpha(0.14f), .letterSpacing = 10};

}  // namespace

TableBackdrop AddTableBackdrop(Node& root, const std::string& gameName, Sprite table, Sprite background) {
  // A braced list is evaluated from left to right, so the nodes are added in this order, which
  // puts the environment group between the background and the table.
  return {.background = AddBackground(root, std::move(background)),
          .environment = AddGroup(root, "environment"),
          .table = AddImage(root, "table", At({0, 0}, kTableSize), std::move(table)),
          .gameName = AddLabel(root, "game_name", At(0, 20, 640, 90), kPrintedOnFelt, ToUpper(gameName))};
}

}  // namespace orlimar
