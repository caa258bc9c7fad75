// The data folder's rules (Regole.txt) as the window meets them: read
// afresh before each use, so that what a person wrote in an editor counts,
// and written at once after each change.
#pragma once

#include <string>
#include <vector>

#include "rota/core/month.h"
#include "rota/core/team_rules.h"

// The folder's rules into rules. False, after a message, when the file is
// there and cannot be read: then nothing may be written over it.
bool ReadFolderRules(TeamRules* rules);
// Writes the rules as every save is written; false when they were not (the
// user has been told).
bool SaveFolderRules(const TeamRules& rules);

// The worker's lines follow a rename, saved at once; nothing happens
// without a file or a line of that name. True when lines moved.
bool RenameInFolderRules(const char* from, const char* to);

// What the file says that cannot stand for the month's team, in Italian,
// in lines of the viewer (at most 42 characters; empty when all is well).
std::vector<std::string> RulesNoticeLines(const TeamRules& rules, const Month& month);
// Shows those lines for the folder's file and the month shown in a window
// "Regole", when there are any.
void ShowRulesNotices();
