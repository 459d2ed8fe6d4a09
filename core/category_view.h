#pragma once
// The four views of the category tree. Each value is the letter a category cell (column 4) and
// the data files hold; the view Alles, a space, shows the entries of both G and P.

#include <string>

namespace festorin {

enum class CategoryView : char { All = ' ', Group = 'G', Private = 'P', Holidays = 'F' };

// The view's letter as cell text: "G", "P", "F", or " " for the view Alles.
inline std::string categoryText(CategoryView view) {
  return std::string(1, static_cast<char>(view));
}

} // namespace festorin
