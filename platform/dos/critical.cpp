// The critical-error hook. DOS called the handler from inside the failing
// call and resumed or failed that call by the handler's exit; here the
// failing operation asks the handler and loops on a retry.
#include <cerrno>
#include <cstdint>

#include "platform/dos.h"
#include "platform/dos/internal.h"

namespace dos {
namespace {

harderr_handler installed = nullptr;
// The exit the handler took; a handler that returns without one fails the call.
bool retry_chosen = false;
// An error inside the handler (which should touch no file) is not reported
// again: the handler would be entered twice.
bool in_handler = false;
DeviceTrouble trouble;  // the device error the handler answers

constexpr int kDriveC = 2;
// Bit 15 of the 16-bit AX, sign-extended as a 16-bit int is, so both
// ax < 0 and ax & 0x8000 tell a device from a disk.
constexpr int kDeviceAx = static_cast<int16_t>(0x8000);

bool ask(int code, int ax) {
  if (installed == nullptr || in_handler) return false;
  retry_chosen = false;
  in_handler = true;
  installed(code, ax, 0, 0);
  in_handler = false;
  return retry_chosen;
}

}  // namespace

void harderr(harderr_handler handler) { installed = handler; }
DeviceTrouble device_trouble() { return trouble; }
void hardresume(int axret) { retry_chosen = axret == 1; }
void hardretn(int) { retry_chosen = false; }

namespace detail {

int critical_code(int err, Access access) {
  switch (err) {
    case EROFS:
      return CE_WRITE_PROTECT;
    case EACCES:
      return access == Access::create ? CE_WRITE_PROTECT : -1;
    case ENOSPC:
    case EDQUOT:
      return CE_DISK_FULL;
    case EIO:
      return access == Access::read ? CE_READ_FAULT : CE_WRITE_FAULT;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return CE_DRIVE_NOT_READY;
    default:
      return -1;
  }
}

bool retry_disk(int err, Access access) {
  int code = critical_code(err, access);
  if (code < 0) return false;
  bool again = ask(code, kDriveC);
  errno = err;
  return again;
}

bool retry_device(int code, DeviceTrouble why) {
  int err = errno;
  trouble = why;
  bool again = ask(code, kDeviceAx);
  trouble = {};
  errno = err;
  return again;
}

}  // namespace detail
}  // namespace dos
