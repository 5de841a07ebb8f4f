#pragma once
// The report picture for the program: drawn by the picture module, which is
// loaded at the first picture asked for, so that no other run maps cairo.

#include <stdexcept>
#include <string>

#include "model/network.hpp"
#include "picture/report_picture.hpp"

namespace pna {

// The picture module is missing, cannot be loaded or is of another version;
// what() names it and says which.
class PictureModuleUnusable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The bytes of DrawReportPicture, drawn by the picture module beside the
// program (the build tree) or in the install tree's lib/pna beside its bin.
// Throws PictureModuleUnusable, or the drawing's RunTimeError.
std::string DrawPictureByModule(const Network& net, const PictureOptions& options);

}  // namespace pna
