/*
 * Folds the many errno values of a failed file or device call into the few codes the program
 * reports. A value without a case of its own, 0 included, ends as DeviceIoError.
 */
#include "model/run_time_error.hpp"

#include <cerrno>

namespace pna {

ErrorCode ErrorCodeFromErrno(int err) {
    switch (err) {
        case ENOENT:
            return FileNotFound;
        case ENOTDIR:
            return PathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return PermissionDenied;
        case ENOSPC:
        case EDQUOT:
        // A write past the file-size limit gives this one.
        case EFBIG:
            return DiskFull;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return BadFileName;
        case EISDIR:
        case ELOOP:
        case EBUSY:
            return PathFileAccessError;
        case ENXIO:
        case ENODEV:
            return DeviceUnavailable;
        case EIO:
        default:
            return DeviceIoError;
    }
}

}  // namespace pna
