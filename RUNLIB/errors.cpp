#include "RUNLIB/errors.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "GOBJ/Window.h"
#include "GOBJ/cursor.h"
#include "RUNLIB/dialog_box.h"
#include "RUNLIB/dialogs.h"
#include "RUNLIB/lang.h"
#include "platform/dos.h"
#include "platform/graphics.h"

void* bkerr = nullptr;
int errocc = 0;

const char err_msg_ita[NERRMSG][25] = {
    "Disco protetto",
    "Unit\x85 sconosciuta",
    "Disco non pronto",
    "Comando sconosciuto",
    "Errore di dati (CRC)",
    "Richiesta errata",
    "Errore di ricerca",
    "Mezzo sconosciuto",
    "Settore non trovato",
    "Stampante senza carta",
    "Errore di scrittura",
    "Errore di lettura",
    "Errore generale",
    "Errore di condivisione",
    "Errore di protezione",
    "Cambio disco non valido",
    "FCB non disponibile",
    "Sharing buffer overflow",
    "Codice pagina errato",
    "Fuori di input",
    "Spazio insufficiente",
};

const char err_msg_eng[NERRMSG][25] = {
    "Write protect",
    "Unknown unit",
    "Drive not ready",
    "Unknown command",
    "Data error (CRC)",
    "Bad request",
    "Seek error",
    "Unknown media type",
    "Sector not found",
    "Printer out of paper",
    "Write fault",
    "Read fault",
    "General failure",
    "Sharing violation",
    "Lock violation",
    "Invalid disk change",
    "FCB unavailable",
    "Sharing buffer overflow",
    "Code page mismatch",
    "Out of input",
    "Insufficient disk space",
};

namespace {

constexpr int GENERAL_FAILURE = 12;

// Why the device failed, as the platform tells it while the window is up;
// the empty line when it does not know.
void DeviceReason(char (&line)[26]) {
  const dos::DeviceTrouble t = dos::device_trouble();
  const char* text = "";
  switch (t.fault) {
    case dos::DeviceFault::none: break;
    case dos::DeviceFault::spooler_missing: text = Lang("lp non trovato", "lp not found"); break;
    case dos::DeviceFault::spooler_not_started: text = Lang("lp non si avvia", "lp does not start"); break;
    case dos::DeviceFault::no_printer: text = Lang("stampante non impostata", "no printer set up"); break;
    case dos::DeviceFault::unknown_printer: text = Lang("stampante sconosciuta", "unknown printer"); break;
    case dos::DeviceFault::no_service: text = Lang("servizio non attivo", "print service down"); break;
    case dos::DeviceFault::spooler_stopped: text = Lang("lp non legge i dati", "lp stopped reading"); break;
    case dos::DeviceFault::spooler_hung: text = Lang("lp non risponde", "lp does not answer"); break;
    case dos::DeviceFault::spooler_failed:
      std::snprintf(line, sizeof line, Lang("lp: errore %d", "lp: error %d"), t.status);
      return;
  }
  std::snprintf(line, sizeof line, "%s", text);
}
constexpr int DEVICE_BIT = 0x8000;

// The area the error window covers with its shadow.
constexpr int EX1 = dialog_box::X1, EY1 = dialog_box::Y1, EX2 = dialog_box::X2 + 3, EY2 = dialog_box::Y2 + 3;

int shown = 0;

// The window raised at any step of any file's work (its open, a write, the
// flush or the close, the spooler's run) gives back what it covered as soon
// as it is answered: the program carries on under it, and a picture left
// behind would take clicks meant for the screen below. The block is taken
// once and kept, so an exhausted heap cannot leave the window drawn. A
// screen still being built with a black palette is shown in its colours
// while the question is up.
class Covered {
 public:
  Covered() {
    HiddenCursor hide;
    static std::vector<unsigned char> block(imagesize(EX1, EY1, EX2, EY2));
    under_ = block.data();
    getimage(EX1, EY1, EX2, EY2, under_);
    getpalette(&palette_);
    recoloured_ = std::memcmp(palette_.colors, getdefaultpalette()->colors, sizeof palette_.colors) != 0;
    if (recoloured_) setallpalette(getdefaultpalette());
  }
  ~Covered() {
    HiddenCursor hide;
    putimage(EX1, EY1, under_, COPY_PUT);
    if (recoloured_) setallpalette(&palette_);
  }
  Covered(const Covered&) = delete;
  Covered& operator=(const Covered&) = delete;

 private:
  void* under_;
  palettetype palette_;
  bool recoloured_;
};

}  // namespace

void ErrorHandler(int errval, int ax, int, int) {
  int drive = ax & 0xFF;
  int errorno = errval & 0xFF;
  errocc = 1;
  ++shown;
  int answer;
  {
    Covered area;
    answer = ErrorWin(ax, drive, errorno);
  }
  // A cancelled disk error fails the call and the program carries on with
  // its data; it never ends the program.
  if (!(ax & DEVICE_BIT) && answer == 1)
    dos::hardresume(1);
  else
    dos::hardretn(2);
}

int ErrorWin(int ax, int drive, int errorno) {
  char lin0[26], lin1[26];
  if (ax & DEVICE_BIT) {
    std::snprintf(lin0, sizeof lin0, "%s", Lang("Errore di dispositivo", "Device error"));
    DeviceReason(lin1);
  } else {
    if (errorno < 0 || errorno >= NERRMSG) errorno = GENERAL_FAILURE;
    std::snprintf(lin0, sizeof lin0, "%s", LAN ? err_msg_ita[errorno] : err_msg_eng[errorno]);
    std::snprintf(lin1, sizeof lin1, Lang("sul drive %c", "on drive %c"), 'A' + drive);
  }
  Window w;
  w.Show(dialog_box::X1, dialog_box::Y1, dialog_box::X2, dialog_box::Y2, Lang("Errore", "Error"), dialog_box::COL);
  PulText b[2];
  dialog_box::Buttons(b, Lang("Riprova", "Retry"), Lang("Annulla", "Cancel"));
  dialog_box::Lines(lin0, lin1);
  return dialog_box::Answer(b) ? 1 : 2;
}

int CriticalErrors() { return shown; }

void Getbkerr() {
  HiddenCursor hide;
  if (bkerr) dos::farfree(bkerr);
  bkerr = dos::farmalloc(imagesize(EX1, EY1, EX2, EY2));
  if (bkerr) getimage(EX1, EY1, EX2, EY2, bkerr);
}

void Putbkerr() {
  HiddenCursor hide;
  if (bkerr && errocc == 1) putimage(EX1, EY1, bkerr, COPY_PUT);
  if (bkerr) dos::farfree(bkerr);
  bkerr = nullptr;
  errocc = 0;
}

int FileError(const char* nomefil) {
  return Dialog2(Lang("Errore", "Error"), Lang("Errore sul file", "Error on file"), nomefil,
                 Lang("Riprova", "Retry"), Lang("Annulla", "Abort"));
}

void MemError() { Messaggio(Lang("Errore", "Error"), Lang("Memoria insufficiente", "Insufficient memory"), ""); }
