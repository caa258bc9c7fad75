/*
 * Turns the system clock's local time into a DOS date: full year, month counted from 1 (tm_mon 0
 * becomes 1).
 */
#include <ctime>

#include "platform/dos.h"

namespace dos {

void getdate(dosdate* d) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  d->da_year = static_cast<short>(local.tm_year + 1900);
  d->da_mon = static_cast<unsigned char>(local.tm_mon + 1);
  d->da_day = static_cast<unsigned char>(local.tm_mday);
}

}  // namespace dos
