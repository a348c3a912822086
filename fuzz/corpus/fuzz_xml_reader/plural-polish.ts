<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
  <extra-lg-title>Polski</extra-lg-title>
  <context>
    <name>Strings</name>
    <message id="Strings|Message">
      <source>Files are counted below.</source>
      <comment>Message</comment>
      <translation>Pliki są policzone poniżej.</translation>
    </message>
    <message id="Strings|files" numerus="yes">
      <source>%n file</source>
      <comment>files</comment>
      <translation>
        <numerusform>%n plik</numerusform>
        <numerusform>%n pliki</numerusform>
        <numerusform>%n plików</numerusform>
      </translation>
      <extra-po-msgid_plural>%n files</extra-po-msgid_plural>
    </message>
    <message id="Strings|files[other]">
      <source>%n files</source>
      <comment>files[other]</comment>
      <translation>%n pliku</translation>
    </message>
  </context>
  <context>
    <name>Form1</name>
    <message id="Form1|Label1.Caption">
      <source>Files</source>
      <comment>Label1.Caption</comment>
      <translation>Pliki</translation>
    </message>
  </context>
</TS>
