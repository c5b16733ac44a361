// `photo`, the photograph sheet of an account: the pictures of its party (or of its member
// where it has none of its own) and of each additional member who is a member, previewed
// with the layout "photosign".
#pragma once

#include "session/Session.h"

namespace vemora::photos {

// The sheet's cursor `curid`: accode, name, photopath, sigpath (full file names of any length).
db::Cursor photoSheet(Session& s, int64_t accode);

// Previews the sheet; an account code of 0 does nothing.
void photo(Session& s, int64_t accode);

}  // namespace vemora::photos
