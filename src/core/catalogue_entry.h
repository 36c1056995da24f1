// One text of the catalogue: the Japanese edition's words and the English edition's.
#pragma once

#include <string_view>

namespace np {

struct CatalogueEntry {
  std::string_view japanese;
  std::string_view english;
};

}  // namespace np
