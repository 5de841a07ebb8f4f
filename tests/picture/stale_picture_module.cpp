// A stand-in for a picture module the program must refuse before it calls
// anything in it: its abi, program version and network tables as PNA_STALE_*
// say, or no table at all.

#include "picture/picture_module.hpp"

extern "C" __attribute__((visibility("default"))) const pna::PictureModuleTable*
pna_picture_module() {
    static constexpr pna::PictureModuleTable kTable{PNA_STALE_ABI, PNA_STALE_VERSION,
                                                    PNA_STALE_NETWORK_BYTES, nullptr};
    return PNA_STALE_HAS_TABLE ? &kTable : nullptr;
}
