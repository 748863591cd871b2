#pragma once

#include <cstddef>
#include <cstdint>

// The part of the Oracle client library's call interface that the call layer uses, declared
// from the library's published reference: opaque handle types, the handle, attribute and data
// type numbers, and the types of the functions looked up at run time.
namespace Oci {

using sword = int;
using ub1 = std::uint8_t;
using ub2 = std::uint16_t;
using sb2 = std::int16_t;
using ub4 = std::uint32_t;
using sb4 = std::int32_t;
using sb8 = std::int64_t;
using OraText = unsigned char;

struct OCIEnv;
struct OCIError;
struct OCIServer;
struct OCISvcCtx;
struct OCISession;
struct OCIStmt;
struct OCIBind;
struct OCIDefine;
struct OCIParam;
struct OCISnapshot;

// Results of every call.
inline constexpr sword Success = 0;
inline constexpr sword SuccessWithInfo = 1;
inline constexpr sword NoData = 100;
inline constexpr sword Error = -1;
inline constexpr sword InvalidHandle = -2;

// Handle and descriptor types.
inline constexpr ub4 HtypeEnv = 1;
inline constexpr ub4 HtypeError = 2;
inline constexpr ub4 HtypeSvcCtx = 3;
inline constexpr ub4 HtypeStmt = 4;
inline constexpr ub4 HtypeServer = 8;
inline constexpr ub4 HtypeSession = 9;
inline constexpr ub4 DtypeParam = 53;

// Attributes. The width of each value is the documented one: data size and type two bytes,
// display size undocumented (read as four bytes, zeroed first), counts four bytes.
inline constexpr ub4 AttrDataSize = 1;
inline constexpr ub4 AttrDataType = 2;
inline constexpr ub4 AttrDispSize = 3;
inline constexpr ub4 AttrName = 4;
inline constexpr ub4 AttrServer = 6;
inline constexpr ub4 AttrSession = 7;
// Rows processed by the statement's last execute (four bytes).
inline constexpr ub4 AttrRowCount = 9;
inline constexpr ub4 AttrPrefetchRows = 11;
inline constexpr ub4 AttrParamCount = 18;
inline constexpr ub4 AttrUsername = 22;
inline constexpr ub4 AttrPassword = 23;
inline constexpr ub4 AttrStmtType = 24;

// Modes and options.
inline constexpr ub4 Default = 0;
inline constexpr ub4 Threaded = 1;
inline constexpr ub4 NativeSyntax = 1;
inline constexpr ub4 DescribeOnly = 0x10;
inline constexpr ub4 CredRdbms = 1;
inline constexpr ub2 FetchNext = 2;
inline constexpr ub2 StmtSelect = 1;

// Data types: the external ones a value is defined as, and the internal ones a column is
// described with where they differ from the classic codes.
inline constexpr ub2 SqltChr = 1;
inline constexpr ub2 SqltStr = 5;
inline constexpr ub2 SqltLng = 8;
inline constexpr ub2 SqltBin = 23;
inline constexpr ub2 SqltLbi = 24;
inline constexpr ub2 SqltRowidDescriptor = 104;
inline constexpr ub2 SqltClob = 112;
inline constexpr ub2 SqltBlob = 113;

// The column-level return code of a value cut to its buffer.
inline constexpr ub2 ColumnTruncated = 1406;
// The largest return length a two-byte length field holds; larger buffers need the define call
// with four-byte return lengths.
inline constexpr sb8 ShortLengthLimit = 65535;

// Character set id of AL32UTF8: every text passes as UTF-8.
inline constexpr ub2 CharsetUtf8 = 873;

// The longest message the error call writes.
inline constexpr std::size_t MaxMessageSize = 3072;

using EnvNlsCreateFn = sword (*)(OCIEnv** env, ub4 mode, void* context, void* (*malloc)(void*, std::size_t),
                                 void* (*realloc)(void*, void*, std::size_t), void (*free)(void*, void*),
                                 std::size_t extraMemory, void** userMemory, ub2 charset, ub2 ncharset);
using HandleAllocFn = sword (*)(const void* parent, void** handle, ub4 type, std::size_t extraMemory,
                                void** userMemory);
using HandleFreeFn = sword (*)(void* handle, ub4 type);
using DescriptorFreeFn = sword (*)(void* descriptor, ub4 type);
using ServerAttachFn = sword (*)(OCIServer* server, OCIError* error, const OraText* link, sb4 linkLength,
                                 ub4 mode);
using ServerDetachFn = sword (*)(OCIServer* server, OCIError* error, ub4 mode);
using AttrSetFn = sword (*)(void* handle, ub4 handleType, void* value, ub4 size, ub4 attribute,
                            OCIError* error);
using AttrGetFn = sword (*)(const void* handle, ub4 handleType, void* value, ub4* size, ub4 attribute,
                            OCIError* error);
using SessionBeginFn = sword (*)(OCISvcCtx* service, OCIError* error, OCISession* session, ub4 credentials,
                                 ub4 mode);
using SessionEndFn = sword (*)(OCISvcCtx* service, OCIError* error, OCISession* session, ub4 mode);
using StmtPrepare2Fn = sword (*)(OCISvcCtx* service, OCIStmt** statement, OCIError* error,
                                 const OraText* text, ub4 length, const OraText* key, ub4 keyLength,
                                 ub4 language, ub4 mode);
using StmtReleaseFn = sword (*)(OCIStmt* statement, OCIError* error, const OraText* key, ub4 keyLength,
                                ub4 mode);
using BindByPosFn = sword (*)(OCIStmt* statement, OCIBind** bind, OCIError* error, ub4 position, void* value,
                              sb4 valueSize, ub2 dataType, void* indicator, ub2* actualLength,
                              ub2* returnCode, ub4 maxArrayLength, ub4* currentElements, ub4 mode);
using ParamGetFn = sword (*)(const void* handle, ub4 handleType, OCIError* error, void** parameter,
                             ub4 position);
using DefineByPosFn = sword (*)(OCIStmt* statement, OCIDefine** define, OCIError* error, ub4 position,
                                void* value, sb4 valueSize, ub2 dataType, void* indicator, ub2* returnLength,
                                ub2* returnCode, ub4 mode);
using DefineByPos2Fn = sword (*)(OCIStmt* statement, OCIDefine** define, OCIError* error, ub4 position,
                                 void* value, sb8 valueSize, ub2 dataType, void* indicator, ub4* returnLength,
                                 ub2* returnCode, ub4 mode);
using StmtExecuteFn = sword (*)(OCISvcCtx* service, OCIStmt* statement, OCIError* error, ub4 iterations,
                                ub4 rowOffset, const OCISnapshot* snapshotIn, OCISnapshot* snapshotOut,
                                ub4 mode);
using StmtFetch2Fn = sword (*)(OCIStmt* statement, OCIError* error, ub4 rows, ub2 orientation, sb4 offset,
                               ub4 mode);
using BreakFn = sword (*)(void* handle, OCIError* error);
using ErrorGetFn = sword (*)(void* handle, ub4 record, OraText* sqlState, sb4* code, OraText* buffer,
                             ub4 bufferSize, ub4 type);

} // namespace Oci
