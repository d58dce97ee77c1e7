// ListChoice: a choice control that takes thousands of items at once and shows one, without measuring them all.
#include "browser/ui/ListChoice.h"

#include <gtk/gtk.h>

#include <vector>

ListChoice::ListChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxChoice(parent, id, pos, size)
{
    // The view of the shown item measures only that item, not all of them.
    GtkWidget* shown = gtk_bin_get_child(GTK_BIN(GetHandle()));
    if (shown && GTK_IS_CELL_VIEW(shown))
        gtk_cell_view_set_fit_model(GTK_CELL_VIEW(shown), FALSE);
}

namespace
{

// A new, empty list of the same columns as the model.
GtkListStore* EmptyListLike(GtkTreeModel* model)
{
    std::vector<GType> columns(gtk_tree_model_get_n_columns(model));
    for (size_t c = 0; c < columns.size(); ++c)
        columns[c] = gtk_tree_model_get_column_type(model, static_cast<gint>(c));
    return gtk_list_store_newv(static_cast<gint>(columns.size()), columns.data());
}

// A new list holding the model's rows.
GtkListStore* CopyOf(GtkTreeModel* model)
{
    GtkListStore* copy = EmptyListLike(model);
    const gint columns = gtk_tree_model_get_n_columns(model);
    GtkTreeIter from;
    for (gboolean more = gtk_tree_model_get_iter_first(model, &from); more;
         more = gtk_tree_model_iter_next(model, &from))
    {
        GtkTreeIter to;
        gtk_list_store_append(copy, &to);
        for (gint c = 0; c < columns; ++c)
        {
            GValue value = G_VALUE_INIT;
            gtk_tree_model_get_value(model, &from, c, &value);
            gtk_list_store_set_value(copy, &to, c, &value);
            g_value_unset(&value);
        }
    }
    return copy;
}

} // namespace

ListChoice::~ListChoice()
{
    // The base empties the list when it goes; emptied in place, the menu would look
    // for each removed item through all the others. It gets an empty list of the same
    // columns instead, and the full one goes away with no menu attached.
    GtkComboBox* combo = GTK_COMBO_BOX(GetHandle());
    GtkTreeModel* full = combo ? gtk_combo_box_get_model(combo) : nullptr;
    if (!full)
        return;
    GtkListStore* empty = EmptyListLike(full);
    GTKDisableEvents();
    gtk_combo_box_set_model(combo, GTK_TREE_MODEL(empty));
    GTKEnableEvents();
    g_object_unref(empty);
}

int ListChoice::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                              wxClientDataType type)
{
    GtkComboBox* combo = GTK_COMBO_BOX(GetHandle());
    GtkTreeModel* model = gtk_combo_box_get_model(combo);
    if (!model || !GTK_IS_LIST_STORE(model))
        return wxChoice::DoInsertItems(items, pos, clientData, type);
    // The items go into a new list that nothing watches; the control then takes it
    // whole, and its menu is built once.
    GTKDisableEvents();
    const int active = gtk_combo_box_get_active(combo);
    m_detached = CopyOf(model);
    const int last = wxChoice::DoInsertItems(items, pos, clientData, type);
    gtk_combo_box_set_model(combo, GTK_TREE_MODEL(m_detached));
    g_object_unref(m_detached);
    m_detached = nullptr;
    if (active >= 0)
        gtk_combo_box_set_active(combo, active >= static_cast<int>(pos) ? active + static_cast<int>(items.GetCount())
                                                                        : active);
    GTKEnableEvents();
    return last;
}

void ListChoice::GTKInsertComboBoxTextItem(unsigned int n, const wxString& text)
{
    if (!m_detached)
    {
        wxChoice::GTKInsertComboBoxTextItem(n, text);
        return;
    }
    // The combo box's text column is its first.
    GtkTreeIter row;
    gtk_list_store_insert_with_values(m_detached, &row, static_cast<gint>(n), 0, text.utf8_str().data(), -1);
}
