#pragma once

#include "games/teen_patti/view/table_view.hpp"

namespace orlimar::teen_patti {

class TeenPattieUIManager;

// One job of the TeenPattieUIManager. It reaches the other jobs through `ui`, but not from its constructor.
class TablePart : public Component {
 public:
  using Action = std::function<void()>;

  TablePart(Node& node, TeenPattieUIManager& ui, const TableView& view) : Component(node), ui(ui), view(view) {}

 protected:
  TeenPattieUIManager& ui;
  const TableView& view;
};

}  // namespace orlimar::teen_patti
