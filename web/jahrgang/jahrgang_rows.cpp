/*
 * Turns the core's description of a report row into JSON for the view's scripts, and each pupil
 * into a run of fields that fits it. Both walk row.columns() in the same order with the status put
 * in front, so the nth field belongs to the nth described column; a change to one needs the same
 * change in the other. Nothing is kept between calls.
 */
#include "jahrgang_rows.h"

#include "cell_text.h"
#include "json_string.h"
#include "messages.h"
#include "report_columns.h"

namespace abitur::web::jahrgang {

namespace {

// Starts with a comma, so the object being written must already hold a member.
void appendMember(std::string& out, std::string_view name, std::string_view value) {
    out += ",";
    appendJsonString(out, name);
    out += ':';
    appendJsonString(out, value);
}

void appendColumn(std::string& out, const batch::ReportColumn& column) {
    out += "{\"role\":";
    appendJsonString(out, batch::roleName(column.role));
    std::string head;
    batch::appendShown(head, column.head);
    appendMember(out, "head", head);
    if (column.role == batch::ColumnRole::identifying) {
        appendMember(out, "identity", batch::identityName(column.identity));
    } else if (column.role == batch::ColumnRole::choice) {
        appendMember(out, "slot", slotName(column.slot));
    } else if (column.role == batch::ColumnRole::verdict) {
        // The index counts from 0, the rule from 1: index 2 gives "rule":3, whose verdict
        // appendRowFields reads from kRuleVerdicts[2].
        out += ",\"rule\":" + std::to_string(column.index + 1);
    }
    out += '}';
}

// The error is tested first, so the rules are consulted only for a line without one.
std::string_view statusOf(const batch::Pupil& pupil) {
    return !pupil.error.empty()               ? kStatusError
           : batch::allRulesMet(pupil.result) ? kStatusMet
                                              : kStatusOpen;
}

}  // namespace

std::string descriptionJson(const batch::RowDescription& row) {
    std::string json = "{\"statuses\":{\"met\":";
    appendJsonString(json, kStatusMet);
    appendMember(json, "open", kStatusOpen);
    appendMember(json, "error", kStatusError);
    // The status is not among row.columns(); as it is written here, each column in the loop can
    // begin with a comma.
    json += "},\"columns\":[{\"role\":\"status\"}";
    for (const batch::ReportColumn& column : row.columns()) {
        json += ',';
        appendColumn(json, column);
    }
    return json + "]}";
}

void appendRowFields(std::string& out, const batch::RowDescription& row,
                     const batch::Pupil& pupil) {
    const bool checked = pupil.error.empty();
    out += statusOf(pupil);
    out += '\0';
    for (const batch::ReportColumn& column : row.columns()) {
        switch (column.role) {
            case batch::ColumnRole::identifying:
            case batch::ColumnRole::choice:
            case batch::ColumnRole::carried:
                batch::appendShown(out, pupil.cells[column.index]);
                break;
            case batch::ColumnRole::result:
                batch::message::appendResult(out, pupil);
                break;
            case batch::ColumnRole::verdict:
                out += !checked ? "" : pupil.result.*kRuleVerdicts[column.index] ? "ja" : "nein";
                break;
            case batch::ColumnRole::hint:
                if (checked) {
                    batch::appendReplaceable(out, pupil.result, pupil.choice);
                }
                break;
            case batch::ColumnRole::error:
                out += pupil.error;
                break;
        }
        // Written even when the column added nothing, as for the hints of a line with an error;
        // otherwise the later fields would move up a column.
        out += '\0';
    }
}

}  // namespace abitur::web::jahrgang
