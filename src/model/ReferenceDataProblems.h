// ReferenceDataProblems: reference files that could not be read as they should, kept for the user to be told once.
#pragma once
#include <wx/string.h>

// The reference data (country blocks, airlines, stored aircraft data) is optional for
// the program to run, so a bad file never stops it; but a file that is there and
// wrong must not fail silently. Each problem is logged once and kept in the
// configuration's hand-over list (m_referenceDataProblems), from which the main
// window tells the user once.
namespace ReferenceDataProblems
{
// Logs "Reference data: <problem>" and keeps the problem for the user.
void Report(const wxString& problem);
// Keeps for the user a problem that is logged already.
void Keep(const wxString& problem);
} // namespace ReferenceDataProblems
