// F3 on the main screen: the "Esporta" window with the shared formats (PDF
// chart, spreadsheet, CSV, the workers' calendars), each written beside the
// month file with the month's name, and "Stampa", the printed report shown
// before it goes to the printer.
#pragma once

void EsportaFormati();
