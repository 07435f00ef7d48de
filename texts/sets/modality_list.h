// Texts of the dialogs that list the modalities of a qualitative variable: the buttons
// beside the list and the small dialog that adds a modality to it.
#pragma once

#include "../text.h"

#define ZTK_MODALITY_BUTTONS T("Ajouter une modalité"), T("Supprimer la modalité")

#define ZTK_MODALITY_ADDING                                                                         \
    T("Ecrivez la modalité de votre variable qualitative que vous souhaitez ajouter à la liste"), \
        T("Ajouter une modalité"), T("Cette modalité existe déjà !")

#define ZTK_AT_LEAST_TWO_MODALITIES T("Il vous faut préciser au moins 2 modalités à votre variable qualitative")

// The buttons, the closing button, the check of the list and the adding dialog, in
// the order of the dialogs that carry them all.
#define ZTK_MODALITY_LIST_EDITING \
    ZTK_MODALITY_BUTTONS, T("Annuler"), ZTK_AT_LEAST_TWO_MODALITIES, ZTK_MODALITY_ADDING
