#pragma once
// The one entry point of the picture module (pna-picture.so): the report picture
// and cairo with its libraries live there, so that only a run that draws a
// picture maps them. The network tables are read in place (hence their size in
// the table); else plain C types cross: the module and the program each carry a
// C++ runtime of their own, and no exception or allocation passes between them.

#include <cstddef>
#include <cstdint>

namespace pna {

struct Network;

// The entry point's name (the module's file name is the build's:
// PNA_PICTURE_MODULE_FILE).
inline constexpr const char* kPictureModuleEntry = "pna_picture_module";

// Raised whenever the table or the request below changes.
inline constexpr std::uint32_t kPictureModuleAbi = 1;

// PictureOptions in C terms.
struct PictureModuleRequest {
    int format;  // a PictureFormat
    int colour;  // a PictureColour
    double width;
    int values;  // 0 or 1
    const char* designName;
};

// Takes the picture's bytes as they come.
using PictureModuleSink = void (*)(void* closure, const char* bytes, std::size_t length);

// What DrawPicture returns when the picture was drawn; else the RunTimeError code.
inline constexpr int kPictureDrawn = 0;

// The module's table. Every version of it starts with its abi number, so that a
// program can tell any module's version before it reads further.
struct PictureModuleTable {
    std::uint32_t abi;           // kPictureModuleAbi
    const char* programVersion;  // the version of PNA the module was built with
    std::size_t networkBytes;    // sizeof(Network) there
    int (*drawPicture)(const Network* net, const PictureModuleRequest* request,
                       PictureModuleSink sink, void* closure);
};

}  // namespace pna

// The module's table, of static storage.
extern "C" const pna::PictureModuleTable* pna_picture_module();
