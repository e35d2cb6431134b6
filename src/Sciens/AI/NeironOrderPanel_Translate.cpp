/*
 * Writes the panel's title from its translation entry; NeironOrderPanel repeats this on each
 * language change.
 */
#include "Sciens/AI/NeironOrderPanel_Translate.h"

#include "Language/Little/PanelText.h"

void NeironOrderPanel_Translate::Appoint_Translate() { PanelText::Write(nameTxt, &TranslateData::neiroPrinter); }
