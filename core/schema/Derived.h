// Rows and fields that the database keeps from other rows, declared once as data (Follow and
// Inherit in Schema.h). The triggers of each engine are emitted here from that one declaration
// (SQLite triggers, PostgreSQL plpgsql functions), installed when missing or changed, and the
// kept data is brought into line with its sources whenever they are (re)installed.
#pragma once

#include "schema/Schema.h"

#include <string>
#include <vector>

namespace vemora::schema {

// The statements of one declaration for one engine.
struct Emitted {
    std::string name;                    // recorded with the fingerprint of `create`
    std::vector<std::string> triggers;   // trigger names, for the existence check
    std::vector<std::string> create;     // creates the triggers (and functions)
    std::vector<std::string> drop;       // removes them
    std::vector<std::string> reconcile;  // brings the kept data into line with its sources
};

Emitted emit(const Follow& f, db::Engine engine);
Emitted emit(const Inherit& i, db::Engine engine);

// Installs one declaration: when its fingerprint differs from the recorded one or a trigger is
// missing, drops and creates the objects and reconciles. Returns true when it installed.
bool install(db::Connection& conn, const Emitted& e);

// Every Follow and Inherit of the tables of a home (the caller holds the transaction); the
// kept rows of a Follow that fail `verify` are made again from their sources.
void installDerived(db::Connection& conn, Home home);
// Removes them, so that kept rows can be written as they are (a restore); installDerived
// puts them back.
void dropDerived(db::Connection& conn, Home home);

// How far the kept rows of a Follow stand from the rows its rules yield for the sources:
// rows a source yields that are not kept, and kept rows that no source yields.
struct FollowCheck {
    int64_t missing = 0;
    int64_t stale = 0;
    bool ok() const { return missing == 0 && stale == 0; }
};
FollowCheck verify(db::Connection& conn, const Follow& f);
// The codes in `column` (a target column every rule fills, such as an account code) of the
// rows that differ: kept rows no source yields and rows the sources yield that are not kept;
// in ascending order, each once.
std::vector<int64_t> differingCodes(db::Connection& conn, const Follow& f,
                                    const std::string& column);
// ... of the rule that keeps `target`; throws std::logic_error when no rule keeps it.
FollowCheck verify(db::Connection& conn, std::string_view target);
// The declaration whose rows are kept in `target`; null when none.
const Follow* followOf(std::string_view target);

// The recorded fingerprints of installed objects (views and triggers), one row per name.
const Table& schemaObjects();
bool recordedAs(db::Connection& conn, const std::string& name, const std::string& ddl);
void record(db::Connection& conn, const std::string& name, const std::string& ddl);

}  // namespace vemora::schema
