#pragma once

#include <QIcon>

// The five 16 by 16 pictures of the tutorial list: 0 blank, 1 the "update" sign, 2 the "new"
// sign, 3 an empty check box, 4 a ticked check box.
namespace TutorialPictures {

enum Picture { Blank = 0, UpdateSign = 1, NewSign = 2, Unticked = 3, Ticked = 4 };

QIcon Icon(int picture);

} // namespace TutorialPictures
