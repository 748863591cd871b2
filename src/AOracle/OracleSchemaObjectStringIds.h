#pragma once

// Ids of the string table's texts that the schema-object nodes of the Oracle tree show.
namespace StringId {
// Folder labels.
inline constexpr int OracleClusters = 575;
inline constexpr int OracleSequences = 669;
inline constexpr int OracleSynonyms = 675;
inline constexpr int OracleObjectTables = 615;
inline constexpr int OracleSnapshots = 671;
inline constexpr int OracleIndexes = 387;
inline constexpr int OracleTables = 520;
inline constexpr int OracleTriggers = 521;
inline constexpr int OracleViews = 522;
inline constexpr int OracleColumns = 383;
inline constexpr int OracleConstraints = 681;
inline constexpr int OracleSnapshotLogs = 616;
// Menu captions.
inline constexpr int OracleNewCluster = 572;
inline constexpr int OracleAlterCluster = 573;
inline constexpr int OracleDropCluster = 574;
inline constexpr int OracleNewIndex = 605;
inline constexpr int OracleAlterIndex = 606;
inline constexpr int OracleDropIndex = 607;
inline constexpr int OracleNewSequence = 666;
inline constexpr int OracleAlterSequence = 667;
inline constexpr int OracleDropSequence = 668;
inline constexpr int OracleNewSynonym = 672;
inline constexpr int OracleAlterSynonym = 673;
inline constexpr int OracleDropSynonym = 674;
inline constexpr int OracleNewTable = 676;
inline constexpr int OracleAlterTable = 677;
inline constexpr int OracleDropTable = 678;
inline constexpr int OracleCompileTrigger = 683;
inline constexpr int OracleEnableTrigger = 684;
inline constexpr int OracleDisableTrigger = 685;
inline constexpr int OracleNewTrigger = 686;
inline constexpr int OracleAlterTrigger = 687;
inline constexpr int OracleDropTrigger = 688;
inline constexpr int OracleCompileView = 704;
inline constexpr int OracleNewView = 705;
inline constexpr int OracleAlterView = 706;
inline constexpr int OracleDropView = 707;
// Labels made from a row.
inline constexpr int OracleReferencedBy = 679;
inline constexpr int OracleReferences = 680;
inline constexpr int OracleOnTable = 902;
inline constexpr int OracleOnView = 903;
// Output lines of a drop.
inline constexpr int OracleSequenceDropped = 5023;
inline constexpr int OracleSynonymDropped = 5032;
inline constexpr int OracleClusterDropped = 5036;
inline constexpr int OracleIndexDropped = 5037;
inline constexpr int OracleTriggerDropped = 5068;
inline constexpr int OracleTableDropped = 5075;
inline constexpr int OracleViewDropped = 5083;
inline constexpr int OracleTriggerBodyMissing = 5069;
} // namespace StringId
