<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- German is the source language: its module translates nothing. -->
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
</TS>
